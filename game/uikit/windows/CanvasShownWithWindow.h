#pragma once

#include "game/uikit/windows/Window.h"
#include "game/uikit/windows/WindowData.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/ui/Canvas.h"

namespace host::content {
class TypeRegistry;
}

// Draws its canvas only while `window` is the current window, so that what belongs to that
// window's screen (unit bars over the field, the power gauge) never shows over another window.
class CanvasShownWithWindow : public host::Component {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  const Quillworks::UserInterfaceManager::WindowData* window = nullptr;
  // By default the canvas on this object.
  host::Ref<host::ui::Canvas> canvas;

 protected:
  void OnCreate() override;
  // The current window changes as soon as another is asked for, before any event says so.
  void OnLateUpdate() override;

 private:
  void Show(Quillworks::UserInterfaceManager::Window* current);

  // The current window the canvas was last shown or hidden for; none at first, so it starts hidden.
  host::Ref<Quillworks::UserInterfaceManager::Window> seen_;
};

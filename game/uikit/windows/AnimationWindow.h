#pragma once

#include <functional>
#include <string>

#include "game/uikit/windows/IWindowAnimation.h"
#include "host/animation/Animator.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

namespace Quillworks::UserInterfaceManager {

// Opens and closes a window through a boolean of the animator on its object; the close waits
// real time, so a paused game still closes windows.
class AnimationWindow : public host::Component, public IWindowAnimation {
 public:
  void OpenWindow() override;
  void CloseWindow(std::function<void()> action) override;

  static void RegisterType(host::content::TypeRegistry& registry);

  std::string animOpenKey = "IsOpen";
  float closeAnimTime = 0.0f;

 protected:
  void OnCreate() override;
  void OnEnable() override { OpenWindow(); }
  bool TakesFrameSteps() const override { return false; }

 private:
  host::Routine CallAfterClosing(std::function<void()> action);

  host::Ref<host::Animator> anim;
};

}  // namespace Quillworks::UserInterfaceManager

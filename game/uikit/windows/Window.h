#pragma once

#include <functional>

#include "game/uikit/windows/IWindowAnimation.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

namespace Quillworks::UserInterfaceManager {

// The root of a window template.
class Window : public host::Component {
 public:
  // Plays the closing animation and then calls the action; without an animation, at once.
  void CloseWindow(std::function<void()> action);

  static void RegisterType(host::content::TypeRegistry& registry);

  bool IsFocus = false;

 protected:
  void OnCreate() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  host::Ref<IWindowAnimation> anim;
};

}  // namespace Quillworks::UserInterfaceManager

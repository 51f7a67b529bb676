#pragma once

#include <functional>
#include <vector>

#include "game/uikit/tween/TweenBase.h"
#include "game/uikit/windows/IWindowAnimation.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

namespace Quillworks::UserInterfaceManager {

// Opens a window by running its tweens forward and closes it by running them in reverse,
// calling the close action once every tween reports completion.
class TweenAnimationWindow : public host::Component, public IWindowAnimation {
 public:
  void OpenWindow() override;
  void CloseWindow(std::function<void()> action) override;

  static void RegisterType(host::content::TypeRegistry& registry);

  std::vector<host::Ref<TweenComponents::TweenBase>> tweens;

 protected:
  void OnEnable() override { OpenWindow(); }
  bool TakesFrameSteps() const override { return false; }

 private:
  void ExecuteAll(bool straight);
  // A tween destroyed meanwhile counts as done, so the close cannot hang on it.
  bool AllCompleted() const;
  host::Routine CallWhenCompleted(std::function<void()> action);
};

}  // namespace Quillworks::UserInterfaceManager

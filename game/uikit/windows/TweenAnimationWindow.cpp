/*
 * Runs the listed tweens forward to open a window and in reverse to close it, with a routine that
 * waits for them before calling the close action.
 */
#include "game/uikit/windows/TweenAnimationWindow.h"

#include <algorithm>

#include "host/content/TypeBuilder.h"

namespace Quillworks::UserInterfaceManager {

void TweenAnimationWindow::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<TweenAnimationWindow>("Quillworks::UserInterfaceManager::TweenAnimationWindow")
      .Field("tweens", &TweenAnimationWindow::tweens);
}

void TweenAnimationWindow::OpenWindow() { ExecuteAll(true); }

// The tweens are set running first, so that the wait asks about the closing run.
void TweenAnimationWindow::CloseWindow(std::function<void()> action) {
  ExecuteAll(false);
  StartRoutine(CallWhenCompleted(std::move(action)));
}

void TweenAnimationWindow::ExecuteAll(bool straight) {
  for (const host::Ref<TweenComponents::TweenBase>& tween : tweens) {
    if (tween) tween->Execute(straight);
  }
}

// An empty list counts as complete, since all_of is true for no elements, so a window without
// tweens still gets its action.
bool TweenAnimationWindow::AllCompleted() const {
  return std::all_of(tweens.begin(), tweens.end(),
                     [](const host::Ref<TweenComponents::TweenBase>& tween) { return !tween || tween->IsCompleted(); });
}

host::Routine TweenAnimationWindow::CallWhenCompleted(std::function<void()> action) {
  co_await host::WaitUntil{[this] { return AllCompleted(); }};
  if (action) action();
}

}  // namespace Quillworks::UserInterfaceManager

/*
 * Switches a window between open and closed by setting one boolean on its animator, and takes a
 * close as finished after a fixed wait rather than by asking the animator.
 */
#include "game/uikit/windows/AnimationWindow.h"

#include <fmt/format.h>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

namespace Quillworks::UserInterfaceManager {

void AnimationWindow::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<AnimationWindow>("Quillworks::UserInterfaceManager::AnimationWindow")
      .Field("animOpenKey", &AnimationWindow::animOpenKey)
      .Field("closeAnimTime", &AnimationWindow::closeAnimTime, host::content::Min(0));
}

void AnimationWindow::OnCreate() {
  anim = GetComponent<host::Animator>();
  if (!anim) Engine().Log().Error(fmt::format("AnimationWindow on '{}' needs an animator on its object", Name()));
}

void AnimationWindow::OpenWindow() {
  if (anim) anim->SetBool(animOpenKey, true);
}

// Without an animator the wait still runs, so the action is still called.
void AnimationWindow::CloseWindow(std::function<void()> action) {
  if (anim) anim->SetBool(animOpenKey, false);
  StartRoutine(CallAfterClosing(std::move(action)));
}

// The action is taken by value because the routine must own it across the wait; with closeAnimTime
// 0.3 it runs about 0.3 real seconds later.
host::Routine AnimationWindow::CallAfterClosing(std::function<void()> action) {
  co_await host::WaitRealSeconds{closeAnimTime};
  if (action) action();
}

}  // namespace Quillworks::UserInterfaceManager

/*
 * Turns changes in a component's state into hook calls and registrations with the engine.
 * SetEnabled and the object's activation and deactivation all meet in EnterEnabled and
 * ExitEnabled, with liveEnabled_ recording which of the two ran last. EnterEnabled may queue a
 * start, which RunStart later carries out, and Teardown ends the life of the component. Attach has
 * to come first, because the other methods follow the pointers it sets.
 */
#include "host/scene/Component.h"

#include <fmt/format.h>

#include <exception>

#include "host/Engine.h"
#include "host/scene/GameObject.h"

namespace host {

Component::~Component() = default;

const std::string& Component::Name() const { return gameObject_->Name(); }

void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }

host::Engine& Component::Engine() const { return *engine_; }

// For the object's own Transform, owner.transform_ is still null here; the GameObject constructor
// fills it in afterwards.
void Component::Attach(host::GameObject& owner, int instanceId) {
  gameObject_ = &owner;
  engine_ = &owner.Engine();
  transform_ = owner.transform_;
  SetInstanceId(instanceId);
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // The wish is stored even when nothing can run yet. A component disabled before its object is
  // first active gets OnCreate but no OnEnable.
  if (!created_ || !gameObject_->lifecycleActive_ || IsDestroyed()) return;
  if (enabled && !liveEnabled_) {
    EnterEnabled();
  } else if (!enabled && liveEnabled_) {
    ExitEnabled();
  }
}

void Component::ActivateLifecycle() {
  if (IsDestroyed()) return;
  if (!created_) {
    // Set before the hook, so that a nested activation from within OnCreate does not run it again.
    created_ = true;
    CallHook(&Component::OnCreate, "OnCreate");
  }
  // OnCreate may have disabled, deactivated or destroyed the component, or already entered the
  // enabled state, so each condition is read afresh.
  if (enabled_ && !liveEnabled_ && gameObject_->lifecycleActive_ && !IsDestroyed()) EnterEnabled();
}

void Component::DeactivateLifecycle() {
  if (liveEnabled_) ExitEnabled();
}

void Component::EnterEnabled() {
  liveEnabled_ = true;
  host::Engine& engine = Engine();
  if (TakesFrameSteps()) {
    engine.AddToFrameSteps(*this);
    if (!started_) engine.QueueStart(*this);
  }
  CallHook(&Component::OnEnable, "OnEnable");
}

void Component::ExitEnabled() {
  liveEnabled_ = false;
  Engine().RemoveFromFrameSteps(*this);
  CallHook(&Component::OnDisable, "OnDisable");
}

void Component::RunStart() {
  startQueued_ = false;
  // A component disabled since it was queued leaves started_ false, so its next EnterEnabled
  // queues the start again.
  if (started_ || !liveEnabled_ || IsDestroyed()) return;
  started_ = true;
  CallHook(&Component::OnStart, "OnStart");
}

void Component::Teardown() {
  if (tornDown_) return;
  tornDown_ = true;
  host::Engine& engine = Engine();
  // Routines, delayed calls and a waiting start are dropped before OnDestroy runs.
  engine.Routines().StopAllOf(*this);
  engine.Delayed().CancelAllOf(*this);
  engine.ForgetStart(*this);
  if (created_) CallHook(&Component::OnDestroy, "OnDestroy");
}

namespace {
// The callers set their flags before coming here, so a hook that throws counts as run and is not
// retried.
template <class Hook>
void RunGuarded(Component& component, const char* hookName, Hook&& hook) {
  try {
    hook();
  } catch (const std::exception& error) {
    component.Engine().Log().Error(
        fmt::format("Unhandled error in {} of '{}': {}", hookName, component.GameObject().Name(), error.what()));
  } catch (...) {
    component.Engine().Log().Error(
        fmt::format("Unhandled error in {} of '{}'", hookName, component.GameObject().Name()));
  }
}
}  // namespace

void Component::CallHook(void (Component::*hook)(), const char* hookName) {
  RunGuarded(*this, hookName, [&] { (this->*hook)(); });
}

void Component::RunInject(DiContainer& container) {
  if (injected_) return;
  injected_ = true;
  RunGuarded(*this, "OnInject", [&] { OnInject(container); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The object's state decides, not the component's: a disabled component on an active object may
  // start routines.
  if (!gameObject_->ActiveInHierarchy()) {
    Engine().Log().Error(
        fmt::format("Routine couldn't be started because the game object '{}' is inactive!", gameObject_->Name()));
    return {};
  }
  return Engine().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine().Routines().Stop(handle); }

void Component::StopAllRoutines() { Engine().Routines().StopAllOf(*this); }

bool Component::IsRoutineRunning(RoutineHandle handle) const { return Engine().Routines().IsRunning(handle); }

DelayedCallHandle Component::Invoke(std::function<void()> call, float delay) {
  return Engine().Delayed().Schedule(*this, std::move(call), delay);
}

DelayedCallHandle Component::InvokeRepeating(std::function<void()> call, float delay, float interval) {
  return Engine().Delayed().ScheduleRepeating(*this, std::move(call), delay, interval);
}

void Component::CancelInvoke(DelayedCallHandle handle) { Engine().Delayed().Cancel(handle); }

void Component::CancelInvoke() { Engine().Delayed().CancelAllOf(*this); }

bool Component::IsInvoking() const { return Engine().Delayed().HasPending(*this); }

}  // namespace host

#pragma once

#include <functional>

#include "host/core/Object.h"
#include "host/schedule/DelayedCalls.h"
#include "host/schedule/Routine.h"

namespace host {

class DiContainer;
class Engine;
class GameObject;
class Transform;

// Base of every behaviour. The engine calls the hooks below at the moments their names give:
// OnInject once from the container of its scene (or of its instantiation) before OnCreate,
// OnCreate once when the object is first active in the hierarchy (even while the component is
// disabled), OnEnable/OnDisable at each change of "enabled and active", OnStart once before the
// first frame step, OnUpdate/OnLateUpdate every frame while enabled and active, OnDestroy once
// if OnCreate ran.
class Component : public Object {
 public:
  ~Component() override;

  host::GameObject& GameObject() const { return *gameObject_; }
  // A component is named after its object.
  const std::string& Name() const override;
  void SetName(std::string name) override;
  host::Transform& Transform() const { return *transform_; }
  host::Engine& Engine() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return liveEnabled_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // Runs the routine at once up to its first wait. It stops with this object's deactivation or
  // destruction, not when the component alone is disabled.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineHandle handle) const;

  DelayedCallHandle Invoke(std::function<void()> call, float delay);
  DelayedCallHandle InvokeRepeating(std::function<void()> call, float delay, float interval);
  void CancelInvoke(DelayedCallHandle handle);
  void CancelInvoke();
  bool IsInvoking() const;

 protected:
  Component() = default;

  // Resolve services here; the container passes itself.
  virtual void OnInject(DiContainer& /*container*/) {}
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // Reached only by a component that does not override them: it leaves the update list once
  // neither step does anything, so only those that step cost a frame anything.
  virtual void OnUpdate() { updateUnused_ = true; }
  virtual void OnLateUpdate() { lateSteps_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Its object was moved to another layer.
  virtual void OnLayerChanged() {}
  // Components without frame steps stay off the engine's update list.
  virtual bool TakesFrameSteps() const { return true; }
  // One with frame steps but no late update may say so: the late pass then skips it, which
  // matters where thousands of them step (animators). Asked once, when it joins the list.
  virtual bool TakesLateFrameSteps() const { return true; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class DiContainer;

  void Attach(host::GameObject& owner, int instanceId);
  void ActivateLifecycle();
  void DeactivateLifecycle();
  void EnterEnabled();
  void ExitEnabled();
  void RunStart();
  void Teardown();
  void MarkComponentDestroyed() { MarkDestroyed(); }
  // Runs a hook; an exception escaping it is logged and does not stop the frame.
  void CallHook(void (Component::*hook)(), const char* hookName);
  // Runs OnInject the first time only.
  void RunInject(DiContainer& container);

  host::GameObject* gameObject_ = nullptr;
  // Its object's, kept here: a crowd's components asking for the engine would each read their object.
  host::Engine* engine_ = nullptr;
  // Kept here: physics and animation read it for thousands of components a frame, and going
  // through the object costs a cache miss each.
  host::Transform* transform_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool liveEnabled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool tornDown_ = false;
  bool injected_ = false;
  int updateSlot_ = -1;
  bool lateSteps_ = true;
  bool updateUnused_ = false;
};

}  // namespace host

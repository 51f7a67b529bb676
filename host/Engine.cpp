/*
 * Runs the frame loop and the life of components: starts, updates, late updates and destruction.
 * Tick calls these in a fixed order together with routines, delayed calls and staged events.
 * Destroy only marks an object and queues it, and the memory is released near the end of the
 * frame. The lists that hooks may change while they are walked are read by index, with removed
 * entries set to null, so that positions stay valid.
 */
#include "host/Engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "host/core/Errors.h"
#include "host/scene/Transform.h"

namespace host {

namespace {
Engine* currentEngine = nullptr;
}  // namespace

Engine& Engine::Current() {
  if (currentEngine == nullptr) throw std::logic_error("No engine is running.");
  return *currentEngine;
}

Engine::Engine(EngineOptions options)
    : options_(options),
      console_(options.consoleLogLevel),
      random_(options.seed),
      routines_(time_, log_),
      delayed_(time_),
      scenes_(*this) {
  log_.AddSink(console_);
  // The engine that was current is kept and restored by the destructor, so engines must be
  // destroyed in reverse order of creation.
  previousCurrent_ = std::exchange(currentEngine, this);
  scenes_.SceneLoaded.Add(this, &Engine::MakeRoomForLoadedScenes);
}

// Every component of the loaded scenes, pooled ones waiting inactive included, may come to take
// frame steps in one frame; their lists grow now rather than then.
void Engine::MakeRoomForLoadedScenes(Scene& /*loaded*/, LoadSceneMode /*mode*/) {
  std::vector<Component*> components;
  scenes_.FindObjectsOfType(components, true);
  loadedComponents_ = components.size();
  frameSteps_.reserve(loadedComponents_);
  pendingStarts_.reserve(loadedComponents_);
}

Engine::~Engine() {
  scenes_.SceneLoaded.Remove(this, &Engine::MakeRoomForLoadedScenes);
  // Scenes go before services, and this engine stays current throughout, because component hooks
  // still use both: WindowsController::OnDestroy, for one, reaches its state through
  // Engine::Current.
  scenes_.UnloadAll();
  while (!services_.empty()) services_.pop_back();
  log_.RemoveSink(console_);
  currentEngine = previousCurrent_;
}

// The order matters. Starts precede updates because RunUpdates skips components that have not
// started, late updates see what updates, routines and tweens did, and destruction and compaction
// wait until both update passes are over.
void Engine::Tick(float realSeconds) {
  inFrame_ = true;
  time_.BeginFrame(realSeconds);
  Stage(FrameStage::PointerEvents).Raise();
  RunStarts();
  Stage(FrameStage::Contacts).Raise();
  RunUpdates(false);
  routines_.ResumeDue();
  delayed_.RunDue();
  Stage(FrameStage::Tweens).Raise();
  RunUpdates(true);
  Stage(FrameStage::Render).Raise();
  routines_.ResumeEndOfFrame();
  ProcessDestroyQueue();
  scenes_.ProcessPending();
  CompactFrameSteps();
  inFrame_ = false;
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Tick();
}

void Engine::Destroy(Object& object) {
  // A repeated call does nothing, so an object is not queued twice.
  if (object.IsDestroyed()) return;
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    gameObject->MarkDestroyedRecursive();
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    if (dynamic_cast<Transform*>(component) != nullptr) {
      log_.Error(fmt::format("Destroying the Transform of '{}' is not permitted; destroy the game object instead.",
                             component->GameObject().Name()));
      return;
    }
    component->MarkComponentDestroyed();
  } else {
    throw ArgumentException("object", "Only game objects and components can be destroyed.");
  }
  // The lifetime record is kept beside the pointer so that the queue can tell whether the object
  // was freed meanwhile without touching it.
  pendingDestroys_.push_back({&object, object.Lifetime()});
}

// updateSlot_ is the component's index in frameSteps_, and a negative value means it is not in the
// list.
void Engine::AddToFrameSteps(Component& component) {
  component.lateSteps_ = component.TakesLateFrameSteps();
  component.updateSlot_ = static_cast<int>(frameSteps_.size());
  frameSteps_.push_back(&component);
}

// Leaves a gap instead of erasing, since a pass may be under way. Removing B from A, B, C gives A,
// null, C, and C keeps slot 2 until compaction moves it to 1.
void Engine::RemoveFromFrameSteps(Component& component) {
  if (component.updateSlot_ < 0) return;
  frameSteps_[static_cast<std::size_t>(component.updateSlot_)] = nullptr;
  component.updateSlot_ = -1;
  frameStepsHaveGaps_ = true;
}

void Engine::QueueStart(Component& component) {
  if (component.startQueued_) return;
  component.startQueued_ = true;
  pendingStarts_.push_back(&component);
}

void Engine::ForgetStart(Component& component) {
  if (!component.startQueued_) return;
  component.startQueued_ = false;
  // Nulled rather than erased, so that RunStarts does not skip an entry when a start hook causes
  // this.
  std::replace(pendingStarts_.begin(), pendingStarts_.end(), &component, static_cast<Component*>(nullptr));
}

void Engine::RunStarts() {
  // Starts may enable more components; those start in this same step.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    if (Component* component = pendingStarts_[i]) component->RunStart();
  }
  pendingStarts_.clear();
}

void Engine::RunUpdates(bool late) {
  // Components enabled during this step take their first step next frame.
  const std::size_t count = frameSteps_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = frameSteps_[i];
    if (component == nullptr || !component->started_ || component->IsDestroyed()) continue;
    if (late) {
      if (component->lateSteps_) component->CallHook(&Component::OnLateUpdate, "OnLateUpdate");
    } else if (!component->updateUnused_) {
      component->CallHook(&Component::OnUpdate, "OnUpdate");
    }
    // Still readable if its own hook destroyed it, as Destroy leaves the memory until the end of
    // the frame. A component with no use for either pass gives up its slot here.
    if (component->updateUnused_ && !component->lateSteps_) RemoveFromFrameSteps(*component);
  }
}

void Engine::CompactFrameSteps() {
  if (!frameStepsHaveGaps_) return;
  // Closes the gaps and renumbers the rest, as each slot must match its index for the next
  // removal.
  std::erase(frameSteps_, nullptr);
  for (std::size_t i = 0; i < frameSteps_.size(); ++i) frameSteps_[i]->updateSlot_ = static_cast<int>(i);
  frameStepsHaveGaps_ = false;
}

void Engine::ProcessDestroyQueue() {
  // Hooks run here may destroy more; those are handled in this same step.
  for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
    // Copied, because a hook below may queue more and make the vector reallocate.
    const PendingDestroy pending = pendingDestroys_[i];
    // Must come before the casts, which read the object.
    if (pending.lifetime->freed) continue;
    if (auto* gameObject = dynamic_cast<GameObject*>(pending.object)) {
      gameObject->TeardownDisable();
      gameObject->TeardownDestroy();
      // Ownership moves to this local, so the game object is freed at the end of the block, after
      // its teardown hooks have run.
      const std::unique_ptr<GameObject> released = gameObject->ReleaseFromOwner();
    } else if (auto* component = static_cast<Component*>(pending.object)) {
      component->DeactivateLifecycle();
      component->Teardown();
      const std::unique_ptr<Component> released = component->GameObject().ReleaseComponent(*component);
    }
  }
  pendingDestroys_.clear();
}

// Uses the engine the object belongs to, not the current one.
void Destroy(Object& object) {
  if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
    gameObject->Engine().Destroy(object);
  } else if (auto* component = dynamic_cast<Component*>(&object)) {
    component->Engine().Destroy(object);
  } else {
    throw ArgumentException("object", "Only game objects and components can be destroyed.");
  }
}

}  // namespace host

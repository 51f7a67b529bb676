#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "host/animation/AnimatorController.h"
#include "host/core/Ref.h"
#include "host/math/Quaternion.h"
#include "host/scene/Transform.h"

namespace host {

class Log;

// What an animator plays: its state, how far into the state's clip, and the blend from the pose
// it had when it entered the state. All storage is taken when it is bound, so stepping takes none.
class AnimatorPlayback {
 public:
  // Finds the objects the controller's clips animate under `root` and poses the default state's
  // first frame. A path that leads nowhere is logged once and left unanimated.
  void Bind(const AnimatorController& controller, Transform& root, Log& log, std::string_view owner);
  int State() const { return state_; }
  // Starts a state from the pose of this moment, blending to its clip over `blendTime`.
  void Enter(int state, float blendTime);
  // Moves time on and poses the objects; a clip that does not loop returns to the default state
  // when it ends, with the blend it was entered with, unless its state holds the last frame.
  // True on the step that ends such a clip.
  bool Advance(float deltaTime);

 private:
  // One channel of the layout. A clip animates a channel with at most one curve, so the
  // channel keeps that curve's cursor.
  struct Target {
    Ref<Transform> transform;
    Transform* live = nullptr;  // `transform` as of the last check, null once it is gone
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::size_t cursor = 0;
    Vector3 fromValue;
    Quaternion fromRotation;
  };
  // Inline: it runs for every animated property of every unit each frame.
  // Reads the handles again after any object has been destroyed since the last step.
  void CheckTargets();
  static inline void Pose(Transform& transform, const Target& target, Vector3 value, float weight);

  const AnimatorController* controller_ = nullptr;
  const AnimatorController::Layout* layout_ = nullptr;
  std::vector<Target> targets_;
  int state_ = 0;
  float time_ = 0.0f;
  float blendTime_ = 0.0f;
  float blendElapsed_ = 0.0f;
  bool ended_ = false;  // a held clip that has ended
  std::uint32_t checkedAt_ = 0;  // `Object::DestroyedCount()` when the targets were checked
};

}  // namespace host

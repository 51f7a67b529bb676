/*
 * Plays a controller's states on a hierarchy of transforms, blending from the pose held at the
 * moment a state is entered. Bind must come first: it finds one target per layout channel and
 * poses the default state. After that Enter switches state without moving anything, and Advance
 * steps the time, samples the clip and writes the transforms. Targets may be destroyed during
 * play; their cached pointers are refreshed when the global count of destroyed objects changes.
 */
#include "host/animation/AnimatorPlayback.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "host/core/Log.h"
#include "host/scene/GameObject.h"

namespace host {

namespace {

// The object at a path of child names under `root`, inactive ones included; `root` for "".
Transform* FindByPath(Transform& root, std::string_view path) {
  Transform* at = &root;
  while (at != nullptr && !path.empty()) {
    // Without a slash, find gives npos and substr takes the whole rest. Body/ArmRight looks for
    // Body first, then for ArmRight among its children; the first child of a matching name wins at
    // each level.
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    Transform* parent = at;
    at = nullptr;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
      if (parent->GetChild(i).GameObject().Name() == name) {
        at = &parent->GetChild(i);
        break;
      }
    }
  }
  return at;
}

}  // namespace

void AnimatorPlayback::Bind(const AnimatorController& controller, Transform& root, Log& log, std::string_view owner) {
  controller_ = &controller;
  layout_ = &controller.Resolved();
  targets_.clear();
  targets_.reserve(layout_->channels.size());
  std::vector<std::string_view> missing;
  for (const AnimatorController::Channel& channel : layout_->channels) {
    Transform* found = FindByPath(root, channel.path);
    // Several channels can share a path, so a missing child is logged once per path.
    if (found == nullptr && std::find(missing.begin(), missing.end(), channel.path) == missing.end()) {
      missing.push_back(channel.path);
      log.Error(fmt::format("Animator on '{}' finds no child '{}' to animate for '{}'", owner, channel.path,
                            controller.Path()));
    }
    // Added even when nothing was found, because the layout's channel numbers index this list
    // directly; an empty target is skipped when posing.
    targets_.push_back({found, found, channel.property, 0, {}, {}});
  }
  checkedAt_ = Object::DestroyedCount();
  state_ = layout_->defaultState;
  time_ = 0.0f;
  blendTime_ = 0.0f;
  blendElapsed_ = 0.0f;
  ended_ = false;
  // A step of zero applies the first frame immediately. With both blend times at 0 the weight is
  // 1, so the old pose does not show through.
  Advance(0.0f);
}

// Takes the starting pose from the transforms themselves, so a transition that interrupts a blend
// continues from what is on screen. Every target is captured and its cursor reset, since the new
// clip has its own keys.
void AnimatorPlayback::Enter(int state, float blendTime) {
  for (Target& target : targets_) {
    target.cursor = 0;
    if (const Transform* transform = target.transform.Get()) {
      target.fromValue =
          target.property == AnimatedProperty::LocalScale ? transform->LocalScale() : transform->LocalPosition();
      target.fromRotation = transform->LocalRotation();
    }
  }
  state_ = state;
  time_ = 0.0f;
  blendTime_ = blendTime;
  blendElapsed_ = 0.0f;
  ended_ = false;
}

// At full weight the value is written directly, without interpolation. Angles become a quaternion
// before blending, so the turn follows the rotation between the poses and not each angle
// separately.
inline void AnimatorPlayback::Pose(Transform& transform, const Target& target, Vector3 value, float weight) {
  switch (target.property) {
    case AnimatedProperty::LocalPosition:
      transform.SetLocalPosition(weight >= 1.0f ? value : Vector3::Lerp(target.fromValue, value, weight));
      break;
    case AnimatedProperty::LocalEulerAngles: {
      const Quaternion rotation = Quaternion::Euler(value);
      transform.SetLocalRotation(weight >= 1.0f ? rotation : Quaternion::Slerp(target.fromRotation, rotation, weight));
      break;
    }
    case AnimatedProperty::LocalScale:
      transform.SetLocalScale(weight >= 1.0f ? value : Vector3::Lerp(target.fromValue, value, weight));
      break;
  }
}

// Resolves the handles into plain pointers, null for destroyed objects, so that Advance need not
// do it for each target every frame.
void AnimatorPlayback::CheckTargets() {
  checkedAt_ = Object::DestroyedCount();
  for (Target& target : targets_) target.live = target.transform.Get();
}

// Returns true only on the step in which a clip that does not loop reaches its end; by then the
// state may already be the default one.
bool AnimatorPlayback::Advance(float deltaTime) {
  if (Object::DestroyedCount() != checkedAt_) CheckTargets();
  const AnimatorState& state = controller_->states[static_cast<std::size_t>(state_)];
  const AnimationClip& clip = *state.clip;
  time_ = clip.ClipTime(time_ + deltaTime * state.speed);
  blendElapsed_ += deltaTime;
  // A blend time of 0 takes the first branch, so there is no division by zero. With 0.1 of 0.25
  // elapsed, the weight is 0.4.
  const float weight = blendElapsed_ >= blendTime_ ? 1.0f : blendElapsed_ / blendTime_;
  const std::vector<std::size_t>& channels = layout_->curveChannels[static_cast<std::size_t>(state_)];
  // Curve i of the clip drives the target of channels[i]. Targets that this clip does not animate
  // keep the pose they had.
  for (std::size_t i = 0; i < channels.size(); ++i) {
    Target& target = targets_[channels[i]];
    if (Transform* transform = target.live) {
      Pose(*transform, target, AnimationClip::Sample(clip.curves[i], time_, target.cursor), weight);
    }
  }
  if (clip.loop || time_ < clip.length || ended_) return false;
  // The default state has nowhere to return to, so it holds as well.
  if (state.holdsLastFrame || state_ == layout_->defaultState) {
    // The time stays at the clip's length from here on, so this flag keeps later steps from
    // reporting the end again; Enter clears it.
    ended_ = true;
  } else {
    // The final frame has just been written, so the return blend starts from it; the default clip
    // is first sampled on the next step.
    Enter(layout_->defaultState, blendTime_);
  }
  return true;
}


}  // namespace host

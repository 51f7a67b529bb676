/*
 * Checks a controller's names when it comes from content and translates them into indices for
 * playback. Resolved builds that layout on first use and returns the cached one afterwards, so the
 * states, transitions and clips must be complete before the first call. The layout gives each
 * animated property one channel, shared by the states that animate it, which lets a blend carry a
 * part from one clip to another.
 */
#include "host/animation/AnimatorController.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/content/ContentPath.h"
#include "host/content/TypeBuilder.h"

namespace host {

namespace {

// The states a controller's texts name must exist, which no field can know on its own.
void CheckController(const AnimatorController& controller, std::vector<content::ContentError>& errors) {
  const std::string file = content::FileOfContentPath(controller.Path());
  // Captures the controller by reference and compares exact names, so case matters and an empty
  // name matches only a state with an empty name.
  const auto names = [&](const std::string& name) {
    return std::any_of(controller.states.begin(), controller.states.end(),
                       [&](const AnimatorState& state) { return state.name == name; });
  };
  const auto require = [&](const std::string& name, const std::string& at) {
    if (!names(name)) errors.push_back({file, at, fmt::format("'{}' names no state of the controller", name)});
  };
  for (std::size_t i = 0; i < controller.states.size(); ++i) {
    // Lookups by name stop at the first match, so a second state of the same name could never be
    // reached. Only the first earlier match is reported, giving one error per repeated state.
    for (std::size_t earlier = 0; earlier < i; ++earlier) {
      if (controller.states[earlier].name == controller.states[i].name) {
        errors.push_back({file, fmt::format("$.states[{}].name", i),
                          fmt::format("the state '{}' is declared twice", controller.states[i].name)});
        break;
      }
    }
  }
  require(controller.defaultState, "$.defaultState");
  for (std::size_t i = 0; i < controller.transitions.size(); ++i) {
    const AnimatorTransition& transition = controller.transitions[i];
    if (transition.fromAnyState) {
      // Resolved ignores the name when fromAnyState is set, so a filled one is reported as a
      // contradiction instead of being dropped silently.
      if (!transition.from.empty()) {
        errors.push_back({file, fmt::format("$.transitions[{}].from", i),
                          "a transition from any state names no state to leave"});
      }
    } else {
      require(transition.from, fmt::format("$.transitions[{}].from", i));
    }
    require(transition.to, fmt::format("$.transitions[{}].to", i));
  }
}

}  // namespace

void AnimatorController::RegisterType(content::TypeRegistry& registry) {
  registry.Record<AnimatorState>("host::AnimatorState")
      .Field("name", &AnimatorState::name, content::Required())
      .Field("clip", &AnimatorState::clip, content::Required())
      .Field("speed", &AnimatorState::speed, content::Min(0))
      .Field("holdsLastFrame", &AnimatorState::holdsLastFrame);
  registry.Record<AnimatorTransition>("host::AnimatorTransition")
      .Field("from", &AnimatorTransition::from)
      .Field("fromAnyState", &AnimatorTransition::fromAnyState)
      .Field("trigger", &AnimatorTransition::trigger, content::Required())
      .Field("to", &AnimatorTransition::to, content::Required())
      .Field("blendTime", &AnimatorTransition::blendTime, content::Min(0));
  registry.Asset<AnimatorController>("host::AnimatorController")
      .Field("states", &AnimatorController::states, content::NotEmpty())
      .Field("defaultState", &AnimatorController::defaultState, content::Required())
      .Field("transitions", &AnimatorController::transitions)
      .Check(&CheckController);
}

// Gives the first state of that name, or -1. Callers have to tell this -1 from the one that stands
// for any state in a layout transition.
int AnimatorController::StateIndex(std::string_view name) const {
  const auto found =
      std::find_if(states.begin(), states.end(), [&](const AnimatorState& state) { return state.name == name; });
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

const AnimatorController::Layout& AnimatorController::Resolved() const {
  // Animators keep pointers to this layout, so it is built once and never replaced; later edits to
  // the states or transitions do not reach it.
  if (layout_) return *layout_;
  Layout& layout = layout_.emplace();
  // A default name that matches no state falls back to state 0, since playback uses this value as
  // an index.
  layout.defaultState = std::max(StateIndex(defaultState), 0);
  for (const AnimatorState& state : states) {
    // Added before the clip is looked at, so a state without a clip still gets an empty list and
    // the outer index stays equal to the state index.
    std::vector<std::size_t>& channels = layout.curveChannels.emplace_back();
    if (state.clip == nullptr) continue;
    for (const AnimationCurve& curve : state.clip->curves) {
      const auto same = [&](const Channel& channel) {
        return channel.path == curve.path && channel.property == curve.property;
      };
      auto found = std::find_if(layout.channels.begin(), layout.channels.end(), same);
      // New channels go at the end, so indices handed out earlier stay valid. If Idle moves Body
      // and Walk moves Body and turns Arm, there are two channels, and the lists are {0} for Idle
      // and {0, 1} for Walk.
      if (found == layout.channels.end()) found = layout.channels.insert(found, {curve.path, curve.property});
      channels.push_back(static_cast<std::size_t>(found - layout.channels.begin()));
    }
  }
  for (const AnimatorTransition& transition : transitions) {
    auto trigger = std::find(layout.triggers.begin(), layout.triggers.end(), transition.trigger);
    // Recorded before the transition can be skipped below, so the trigger of a dropped transition
    // still counts as known to the animator.
    if (trigger == layout.triggers.end()) trigger = layout.triggers.insert(trigger, transition.trigger);
    const int from = transition.fromAnyState ? -1 : StateIndex(transition.from);
    const int to = StateIndex(transition.to);
    // Only a controller built in code can name a missing state; content is refused for it.
    if (to < 0 || (!transition.fromAnyState && from < 0)) continue;
    // Keeps the declared order, which decides the winner when several triggers are set in one
    // frame.
    layout.transitions.push_back(
        {from, to, static_cast<std::size_t>(trigger - layout.triggers.begin()), transition.blendTime});
  }
  return layout;
}

}  // namespace host

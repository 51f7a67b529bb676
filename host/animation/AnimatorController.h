#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/animation/AnimationClip.h"
#include "host/content/Asset.h"

namespace host {

namespace content {
class TypeRegistry;
}

struct AnimatorState {
  std::string name;
  const AnimationClip* clip = nullptr;
  float speed = 1.0f;
  // A clip that does not loop stays on its last frame instead of returning to the default state:
  // a death, say.
  bool holdsLastFrame = false;
};

// Leaves `from` (or any state) for `to` when `trigger` is set, blending over `blendTime`.
struct AnimatorTransition {
  std::string from;
  bool fromAnyState = false;
  std::string trigger;
  std::string to;
  float blendTime = 0.25f;
};

// Outside the controller, so that they are complete types where the controller keeps one (some
// compilers cannot default-construct a nested type with member initializers inside its class).
struct AnimatorChannel {
  std::string path;
  AnimatedProperty property;
};
struct AnimatorLayoutTransition {
  int from;  // -1 for any state
  int to;
  std::size_t trigger;  // in the layout's `triggers`
  float blendTime;
};
struct AnimatorLayout {
  int defaultState = 0;
  // Each (path, property) that some clip animates, once.
  std::vector<AnimatorChannel> channels;
  // Per state, the channel of each curve of its clip.
  std::vector<std::vector<std::size_t>> curveChannels;
  std::vector<AnimatorLayoutTransition> transitions;
  // The trigger names of the transitions, each once.
  std::vector<std::string> triggers;
};

// The state machine of a kind of unit: which clip plays in each state and which triggers move
// between them. A state whose clip does not loop returns to the default state when the clip ends,
// blending as long as the transition that entered it did, unless it holds its last frame.
class AnimatorController final : public Asset {
 public:
  std::vector<AnimatorState> states;
  std::string defaultState;
  std::vector<AnimatorTransition> transitions;

  // The controller by indices, worked out once for every animator that plays it.
  using Channel = AnimatorChannel;
  using Transition = AnimatorLayoutTransition;
  using Layout = AnimatorLayout;
  const Layout& Resolved() const;

  static void RegisterType(content::TypeRegistry& registry);

 private:
  int StateIndex(std::string_view name) const;

  mutable std::optional<Layout> layout_;
};

}  // namespace host

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/content/Asset.h"
#include "host/math/Vector3.h"
#include "host/tween/Ease.h"

namespace host {

namespace content {
class TypeRegistry;
}

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };

// A value of a curve at a time; `ease` shapes the segment from this key to the next.
struct AnimationKey {
  float time = 0.0f;
  Vector3 value;
  tween::Ease ease = tween::Ease::Linear;
};

// One property of one object under the animator's, named by its path of child names
// ("Body/ArmRight"; empty for the animator's own object). Keys are in rising time order.
struct AnimationCurve {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  std::vector<AnimationKey> keys;
};

// Keyframed local transforms of a unit's parts, shared by every animator that plays it.
class AnimationClip final : public Asset {
 public:
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationCurve> curves;

  // The clip's own time for a time since the clip started: wrapped when it loops, otherwise held
  // at the end.
  float ClipTime(float elapsed) const;
  // The value of a curve at a clip time. `cursor` is the key the previous sample of this curve
  // stopped at, so playing forward walks each key once instead of searching. Inline, as it runs
  // for every animated property of every unit each frame.
  static Vector3 Sample(const AnimationCurve& curve, float time, std::size_t& cursor);

  static void RegisterType(content::TypeRegistry& registry);
};

inline Vector3 AnimationClip::Sample(const AnimationCurve& curve, float time, std::size_t& cursor) {
  const std::vector<AnimationKey>& keys = curve.keys;
  if (cursor >= keys.size() || time < keys[cursor].time) cursor = 0;
  while (cursor + 1 < keys.size() && keys[cursor + 1].time <= time) ++cursor;
  const AnimationKey& from = keys[cursor];
  if (cursor + 1 == keys.size() || time <= from.time) return from.value;
  const AnimationKey& to = keys[cursor + 1];
  const float eased = tween::Evaluate(from.ease, (time - from.time) / (to.time - from.time));
  return Vector3::LerpUnclamped(from.value, to.value, eased);
}

}  // namespace host

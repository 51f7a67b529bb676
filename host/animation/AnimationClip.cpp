/*
 * Describes clips, curves and keys to the content registry, checks a clip's data and maps elapsed
 * time to clip time. The check adds an error for each problem it meets instead of stopping at the
 * first one. It enforces what Sample relies on: keys in strictly rising time order, none past the
 * clip's end.
 */
#include "host/animation/AnimationClip.h"

#include <cmath>

#include <fmt/format.h>

#include "host/content/ContentPath.h"
#include "host/content/TypeBuilder.h"

namespace host {

namespace {

void CheckClip(const AnimationClip& clip, std::vector<content::ContentError>& errors) {
  const std::string file = content::FileOfContentPath(clip.Path());
  // Negated so that NaN is refused along with zero and negatives. A looping clip of length 0 would
  // make fmod return NaN in ClipTime.
  if (!(clip.length > 0.0f)) errors.push_back({file, "$.length", "a clip needs a length above 0"});
  for (std::size_t c = 0; c < clip.curves.size(); ++c) {
    const AnimationCurve& curve = clip.curves[c];
    for (std::size_t k = 0; k < curve.keys.size(); ++k) {
      const float time = curve.keys[k].time;
      const std::string at = fmt::format("$.curves[{}].keys[{}].time", c, k);
      if (time > clip.length) {
        errors.push_back({file, at, fmt::format("the key at {} lies past the clip's length {}", time, clip.length)});
      }
      // Equal times are refused too, since Sample divides by the gap between neighbouring keys:
      // times 0, 0.5, 0.5 report the third key.
      if (k > 0 && time <= curve.keys[k - 1].time) {
        errors.push_back({file, at, fmt::format("the key at {} does not come after the key before it", time)});
      }
    }
    // Two curves for one path and property would share a channel, and so a cursor, and the later
    // one would overwrite the earlier one's pose.
    for (std::size_t earlier = 0; earlier < c; ++earlier) {
      if (clip.curves[earlier].path == curve.path && clip.curves[earlier].property == curve.property) {
        errors.push_back({file, fmt::format("$.curves[{}]", c),
                          fmt::format("the curve repeats curves[{}]: the same property of '{}'", earlier, curve.path)});
        break;
      }
    }
  }
}

}  // namespace

void AnimationClip::RegisterType(content::TypeRegistry& registry) {
  registry.Enum<AnimatedProperty>("host::AnimatedProperty", {{"localPosition", AnimatedProperty::LocalPosition},
                                                             {"localEulerAngles", AnimatedProperty::LocalEulerAngles},
                                                             {"localScale", AnimatedProperty::LocalScale}});
  registry.Record<AnimationKey>("host::AnimationKey")
      .Field("time", &AnimationKey::time, content::Min(0))
      .Field("value", &AnimationKey::value)
      .Field("ease", &AnimationKey::ease);
  registry.Record<AnimationCurve>("host::AnimationCurve")
      .Field("path", &AnimationCurve::path)
      .Field("property", &AnimationCurve::property)
      .Field("keys", &AnimationCurve::keys, content::Required() | content::NotEmpty());
  registry.Asset<AnimationClip>("host::AnimationClip")
      .Field("length", &AnimationClip::length, content::Min(0))
      .Field("loop", &AnimationClip::loop)
      .Field("curves", &AnimationClip::curves)
      .Check(&CheckClip);
}

// With length 2, an elapsed 5 gives 1 when looping and 2 otherwise. A looping clip wraps to 0 at
// exactly 2, while a held one stays equal to its length, which is how playback detects the end.
float AnimationClip::ClipTime(float elapsed) const {
  if (!loop) return std::fmin(elapsed, length);
  return std::fmod(elapsed, length);
}

}  // namespace host

#pragma once

#include <cstdint>

namespace host::tween {

// Easing curves. Unset stands for the default ease of the manager that runs the tween.
enum class Ease : std::uint8_t {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kLibraryDefaultEase = Ease::OutQuad;

// The eased progress for a time fraction t; exactly 0 at or below 0 and exactly 1 at or above 1.
// Back and elastic curves leave [0, 1] in between. Unset evaluates as the library default.
float Evaluate(Ease ease, float t);

}  // namespace host::tween

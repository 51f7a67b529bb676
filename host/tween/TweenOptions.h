#pragma once

#include <cstdint>

namespace host::tween {

// How the plays of a looping tween follow each other.
enum class LoopType : std::uint8_t {
  Restart,      // every play runs from the start value to the end value
  Yoyo,         // every second play runs backwards, from the end value to the start value
  Incremental,  // every play continues from where the previous one ended, by the same change
};

// How a rotation tween turns towards end angles given in degrees.
enum class RotateMode : std::uint8_t {
  ShortWay,   // each angle the short way round, never by more than 180 degrees
  Beyond360,  // each angle by the full difference given, so 720 turns twice
};

}  // namespace host::tween

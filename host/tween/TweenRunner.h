#pragma once

#include <cstdint>
#include <limits>

#include "host/tween/Ease.h"
#include "host/tween/TweenOptions.h"

namespace host::tween::detail {

inline constexpr std::uint32_t kNoSlot = UINT32_MAX;
inline constexpr double kUnsteady = -std::numeric_limits<double>::infinity();

// How a step moves a tween or sequence. A plain float tween is worked out from its runner alone.
enum class Lane : std::uint8_t {
  Sequence,  // runs its items
  General,   // through its slot's motion and value access
  Setter,    // a plain float tween written through its setter
  Direct,    // a plain float tween written straight into its float
};

// What a step reads and writes of one tween or sequence, kept out of its slot so that a step
// walks one dense array of these in order and touches a slot only for callbacks and the rarer
// kinds of tween. Runners move when their list grows or is compacted; the slot knows its row.
struct Runner {
  double position = 0.0;  // time since the start, delay included
  // Where the play a started tween was last found in began, and the position short of which a
  // step forward stays in it with nothing due: such a step of a plain float tween takes the play
  // from here instead of finding it again. Whatever else could make a step do more (a pause, a
  // jump, a callback, a change of timing) forgets that position.
  double playStart = 0.0;
  double steadyUntil = kUnsteady;
  float delay = 0.0f;
  float duration = 0.0f;
  int loops = 1;                 // plays; negative plays forever
  std::uint32_t epoch = 0;       // changes on every jump and on death, so an interrupted step stops
  std::uint32_t slot = kNoSlot;  // none once its tween has died and the row is stale
  float playFrom = 0.0f;         // where the play a plain float tween is in runs from and to
  float playTo = 0.0f;
  Ease ease = kLibraryDefaultEase;  // never unset: the tween's own, or else its manager's default
  LoopType loopType = LoopType::Restart;
  Lane lane = Lane::General;
  bool guarded : 1 = false;  // has an object whose destruction ends it
  bool recheck : 1 = false;  // its objects must be looked at in its next step
  bool playing : 1 = true;
  bool started : 1 = false;  // past its delay, with its start values fixed
  bool completed : 1 = false;
  bool snapping : 1 = false;
  bool notifies : 1 = false;   // has been given an update callback
  bool backwards : 1 = false;  // the play it is in runs from the end value to the start value
  float* value = nullptr;      // the float of a direct tween
};

// Where a tween's timeline is.
struct PlayPoint {
  int loop = 0;  // whole plays before the one it is in
  float fraction = 0.0f;
  bool ends = false;  // the last play, run to its end
};

}  // namespace host::tween::detail

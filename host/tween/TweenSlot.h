#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/core/Object.h"
#include "host/tween/Ease.h"
#include "host/tween/Motion.h"
#include "host/tween/TweenOptions.h"
#include "host/tween/ValueAccess.h"

namespace host::tween::detail {

inline constexpr std::uint32_t kNoSlot = UINT32_MAX;

struct SlotId {
  std::uint32_t index = kNoSlot;
  std::uint32_t generation = 0;
  friend bool operator==(SlotId, SlotId) = default;
};

// One step of a sequence: a nested tween, or a callback, at a time on the sequence's timeline.
struct SequenceItem {
  double start = 0.0;
  double span = 0.0;
  SlotId tween;  // no slot for a callback
  std::function<void()> callback;
  bool done = false;  // ran to its end in the current play of the sequence
};

enum class SlotState : std::uint8_t { Free, Live, Dead };

// A pooled tween or sequence. Slots never move, so one may be held across a callback; a killed
// slot is reused only once no callback of the manager is running. What every step reads comes
// first, to keep a step over many tweens to few cache lines each.
struct Slot {
  std::uint32_t ticket = 0;      // names the one update-list entry that advances the slot
  std::uint32_t readyStep = 0;   // the first manager step that advances it
  std::uint32_t epoch = 0;       // changes on every jump and on death, so an interrupted step stops
  std::uint32_t generation = 1;  // changes when the slot dies, which turns its handles inert
  SlotState state = SlotState::Free;
  bool isSequence = false;
  bool playing = true;
  bool started = false;  // past its delay, with its start values fixed
  bool completed = false;
  bool unscaled = false;
  bool autoKill = true;
  bool snapping = false;
  Ease ease = Ease::Unset;
  LoopType loopType = LoopType::Restart;
  std::uint32_t parent = kNoSlot;  // the sequence that runs it
  int loops = 1;                   // plays; negative plays forever
  float delay = 0.0f;
  float duration = 0.0f;
  double position = 0.0;  // time since the start, delay included
  std::shared_ptr<host::detail::Lifetime> targetLifetime;
  std::shared_ptr<host::detail::Lifetime> boundLifetime;  // of the transform a tween writes to
  ValueAccess access;
  std::function<void()> onUpdate;
  Motion motion;

  std::uint32_t index = 0;
  int loop = 0;  // the play a sequence is in
  const void* target = nullptr;
  std::function<void()> onComplete;
  ShakePath shakePath;

  std::vector<SequenceItem> items;  // ordered by start, ties in the order added
  std::size_t firstPending = 0;
  double sequenceDuration = 0.0;
  double lastStart = 0.0;  // where Join places a tween
};

}  // namespace host::tween::detail

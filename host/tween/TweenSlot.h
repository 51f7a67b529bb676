#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "host/core/Object.h"
#include "host/tween/Motion.h"
#include "host/tween/TweenRunner.h"
#include "host/tween/ValueAccess.h"

namespace host::tween::detail {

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

// A pooled tween or sequence: what a step needs only now and then, its runner aside. Slots never
// move, so one may be held across a callback; a killed slot is reused only once no callback of
// the manager is running.
struct Slot {
  std::uint32_t row = 0;  // of its runner, in the list it is on
  std::uint8_t list = 0;
  SlotState state = SlotState::Free;
  bool autoKill = true;
  Ease ease = Ease::Unset;       // as the tween was given it
  std::uint32_t generation = 1;  // changes when the slot dies, which turns its handles inert
  std::uint32_t readyStep = 0;   // the first manager step that advances it
  ValueAccess access;
  std::uint32_t index = 0;
  std::uint32_t parent = kNoSlot;  // the sequence that runs it
  Motion motion;
  std::shared_ptr<host::detail::Lifetime> targetLifetime;
  std::shared_ptr<host::detail::Lifetime> boundLifetime;  // of the transform a tween writes to
  const void* target = nullptr;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  ShakePath shakePath;

  int loop = 0;                     // the play a sequence is in
  std::vector<SequenceItem> items;  // ordered by start, ties in the order added
  std::size_t firstPending = 0;
  double sequenceDuration = 0.0;
  double lastStart = 0.0;  // where Join places a tween
};

}  // namespace host::tween::detail

/*
 * Drives the engine one frame at a time. The frame's events are read, recorded, logged and queued
 * before the tick, so a recording holds them under the number of the frame in which the game gets
 * them.
 */
#include "app/FrameRun.h"

#include <fmt/format.h>

#include "app/InputRecording.h"

namespace {

constexpr std::size_t kEventsPerFrame = 32;

}  // namespace

FrameRun::FrameRun(host::Engine& engine, InputSource& input, FramePace& pace)
    : engine_(engine), input_(input), pace_(pace) {
  events_.reserve(kEventsPerFrame);
}

int FrameRun::Run() {
  auto& pointers = engine_.Service<host::ui::PointerInput>();
  int frame = 0;
  while (!frameLimit_ || frame < *frameLimit_) {
    events_.clear();
    // Asks for the coming frame before counting it: when the input refuses frame 301, the result
    // is 300.
    if (!input_.Read(frame + 1, events_)) break;
    ++frame;
    if (recorder_ != nullptr) recorder_->Write(frame, events_);
    LogEvents(frame);
    for (const auto& event : events_) pointers.Queue(event);
    engine_.Tick(pace_.NextFrameSeconds());
    pace_.FrameDone(frame);
  }
  engine_.Log().Info(fmt::format("The run ended after {} frame{}.", frame, frame == 1 ? "" : "s"));
  return frame;
}

void FrameRun::LogEvents(int frame) const {
  // Tested first so that no text is formatted when debug entries are not wanted.
  if (events_.empty() || !engine_.Log().Enabled(host::LogLevel::Debug)) return;
  for (const auto& event : events_) {
    engine_.Log().Debug(fmt::format("Frame {}: pointer {} {} at ({}, {})", frame, event.pointerId,
                                    PointerActionName(event.action), event.position.x, event.position.y));
  }
}

#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/InputSource.h"
#include "app/ScreenSize.h"

// A recording is a text file. Its first line holds the run's seed and screen size, each further
// line one pointer event: "FRAME down|move|up POINTER X Y"; the last line "FRAME end" is the
// number of frames the run had.
//   lanethrow-input seed 1 screen 720x1280
//   12 down -1 360 640.5
//   300 end
struct RecordingHeader {
  std::uint64_t seed = 0;
  ScreenSize screen;
};

// "down", "move" or "up", as recordings and the log write them.
std::string_view PointerActionName(host::ui::PointerAction action);

// Writes the pointer events of a run as they reach the game; Finish ends the file.
class InputRecorder {
 public:
  // Throws AppError when the file cannot be written.
  InputRecorder(const std::filesystem::path& file, const RecordingHeader& header);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  void Write(int frame, const std::vector<host::ui::PointerInputEvent>& events);
  // Throws AppError when the file could not be written whole.
  void Finish(int frameCount);

 private:
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
};

// The input of a recording, frame by frame; the run ends where the recording ended.
class ReplayInput final : public InputSource {
 public:
  // Reads the whole file; throws AppError naming the file and line at fault.
  explicit ReplayInput(const std::filesystem::path& file);

  const RecordingHeader& Header() const { return header_; }
  bool Read(int frame, std::vector<host::ui::PointerInputEvent>& events) override;

 private:
  struct FrameEvent {
    int frame;
    host::ui::PointerInputEvent event;
  };

  RecordingHeader header_;
  std::vector<FrameEvent> events_;
  std::size_t next_ = 0;
  std::optional<int> frameCount_;
};

/*
 * Writes the pointer events of a run to a text file and plays such a file back as input. The
 * recorder writes the header when it is made, a line for each event in Write and the closing line
 * in Finish. ReplayInput parses the whole file up front, so a fault shows before the first frame,
 * and Read then hands the events out in frame order. Both directions use one table of action
 * names, which keeps the written and the accepted words the same.
 */
#include "app/InputRecording.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <string_view>

#include "app/AppError.h"

namespace {

using host::ui::PointerAction;

constexpr std::string_view kMagic = "lanethrow-input";
constexpr std::array<std::pair<PointerAction, std::string_view>, 3> kActionNames{
    {{PointerAction::Down, "down"}, {PointerAction::Move, "move"}, {PointerAction::Up, "up"}}};

// The words of one line, each read as the type it must be; a fault names the file and line.
class LineReader {
 public:
  // Keeps a reference to the path and a view of the line, so both must outlive the reader. Each
  // word read is cut from the front of that view.
  LineReader(const std::filesystem::path& file, int lineNumber, std::string_view line)
      : file_(file), lineNumber_(lineNumber), rest_(line) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw AppError(ExitCode::Failure,
                   fmt::format("the recording {} is broken at line {}: {}", file_.string(), lineNumber_, what));
  }

  std::string_view Word() {
    const std::size_t start = rest_.find_first_not_of(' ');
    if (start == std::string_view::npos) Fail("the line ends too early");
    rest_.remove_prefix(start);
    // The last word has no blank after it: find then gives npos, which min turns into the length
    // of the rest. From "12 down" this takes "12" and leaves " down".
    const std::size_t end = std::min(rest_.find(' '), rest_.size());
    const std::string_view word = rest_.substr(0, end);
    rest_.remove_prefix(end);
    return word;
  }

  template <class T>
  T Number(std::string_view what) {
    const std::string_view word = Word();
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that does not fit, so without the test of the end
    // "12x" would pass as 12.
    if (error != std::errc() || end != word.data() + word.size()) {
      Fail(fmt::format("expected {}, found '{}'", what, word));
    }
    return value;
  }

  void Expect(std::string_view word) {
    if (Word() != word) Fail(fmt::format("expected '{}'", word));
  }

  void End() const {
    if (rest_.find_first_not_of(' ') != std::string_view::npos) Fail("unexpected words at the end of the line");
  }

 private:
  const std::filesystem::path& file_;
  int lineNumber_;
  std::string_view rest_;
};

// The words are expected in just the order in which the InputRecorder constructor writes them.
RecordingHeader ReadHeader(LineReader& line) {
  RecordingHeader header;
  line.Expect(kMagic);
  line.Expect("seed");
  header.seed = line.Number<std::uint64_t>("a seed");
  line.Expect("screen");
  const std::string_view size = line.Word();
  const std::optional<ScreenSize> screen = ParseScreenSize(size);
  if (!screen) line.Fail(fmt::format("expected a screen size WIDTHxHEIGHT, found '{}'", size));
  header.screen = *screen;
  line.End();
  return header;
}

PointerAction ReadAction(LineReader& line, std::string_view word) {
  for (const auto& [action, name] : kActionNames) {
    if (name == word) return action;
  }
  // The message names "end" too, since it is allowed in this place, but ReplayInput deals with it
  // before calling here.
  line.Fail(fmt::format("expected down, move, up or end, found '{}'", word));
}

}  // namespace

std::string_view PointerActionName(PointerAction action) {
  for (const auto& [known, name] : kActionNames) {
    if (known == action) return name;
  }
  return "?";
}

InputRecorder::InputRecorder(const std::filesystem::path& file, const RecordingHeader& header)
    : path_(file), file_(std::fopen(file.c_str(), "w")) {
  if (file_ == nullptr) throw AppError(ExitCode::Failure, "cannot write the recording " + file.string());
  fmt::print(file_, "{} seed {} screen {}x{}\n", kMagic, header.seed, header.screen.width, header.screen.height);
}

// Finish leaves a null pointer behind, so this closes the file only when Finish was not reached;
// such a recording has no end line.
InputRecorder::~InputRecorder() {
  if (file_ != nullptr) std::fclose(file_);
}

void InputRecorder::Write(int frame, const std::vector<host::ui::PointerInputEvent>& events) {
  for (const host::ui::PointerInputEvent& event : events) {
    // By default fmt writes a floating-point number in the shortest form that reads back as the
    // same value, so no precision is lost in the text.
    fmt::print(file_, "{} {} {} {} {}\n", frame, PointerActionName(event.action), event.pointerId, event.position.x,
               event.position.y);
  }
}

void InputRecorder::Finish(int frameCount) {
  fmt::print(file_, "{} end\n", frameCount);
  // The error flag has to be read before fclose, after which the stream is gone. Closing can fail
  // by itself when it writes out the last buffered text, and the pointer is cleared before the
  // throw so that the destructor does not close the file again.
  const bool failed = std::ferror(file_) != 0;
  const bool closeFailed = std::fclose(file_) != 0;
  file_ = nullptr;
  if (failed || closeFailed) throw AppError(ExitCode::Failure, "cannot write the recording " + path_.string());
}

ReplayInput::ReplayInput(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw AppError(ExitCode::Failure, "cannot read the recording " + file.string());
  std::string text;
  int lineNumber = 0;
  int lastFrame = 0;
  while (std::getline(in, text)) {
    // A file with Windows line ends would otherwise carry the '\r' into the last word of each
    // line.
    if (text.ends_with('\r')) text.pop_back();
    LineReader line(file, ++lineNumber, text);
    if (lineNumber == 1) {
      header_ = ReadHeader(line);
      continue;
    }
    if (frameCount_) line.Fail("nothing may follow the end line");
    const int frame = line.Number<int>("a frame number");
    // Equal numbers are fine, as one frame can have several events. Going back is not: Read walks
    // the list once, with a single index.
    if (frame < 1 || frame < lastFrame) line.Fail("frame numbers must start at 1 and never go back");
    lastFrame = frame;
    const std::string_view kind = line.Word();
    if (kind == "end") {
      frameCount_ = frame;
    } else {
      host::ui::PointerInputEvent event{ReadAction(line, kind), 0, {}};
      event.pointerId = line.Number<int>("a pointer id");
      event.position.x = line.Number<float>("an x position");
      event.position.y = line.Number<float>("a y position");
      // from_chars also accepts "inf" and "nan" as floats.
      if (!std::isfinite(event.position.x) || !std::isfinite(event.position.y)) line.Fail("a position must be finite");
      events_.push_back({frame, event});
    }
    line.End();
  }
  if (lineNumber == 0) LineReader(file, 1, "").Fail("the file is empty");
  // Without an end line the run ends at the frame of the last event; with a header alone that is
  // 0, so the first Read returns false.
  if (!frameCount_) frameCount_ = lastFrame;
}

bool ReplayInput::Read(int frame, std::vector<host::ui::PointerInputEvent>& events) {
  // With "300 end", frame 300 still runs and frame 301 ends the run.
  if (frame > *frameCount_) return false;
  // Needs to be asked for the frames one after the other: an event of a skipped frame would stay
  // at the index and hold back those behind it.
  for (; next_ < events_.size() && events_[next_].frame == frame; ++next_) events.push_back(events_[next_].event);
  return true;
}

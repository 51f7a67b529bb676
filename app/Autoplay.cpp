#include "app/Autoplay.h"

#include <cstdio>

#include "app/AutoplayBot.h"
#include "app/LevelResultReport.h"

namespace {

// The bot's finger, until the number of levels asked for have ended.
class AutoplayInput final : public InputSource {
 public:
  AutoplayInput(host::Engine& engine, std::optional<int> levels)
      : bot_(engine), report_(engine, stdout), levels_(levels) {}

  bool Read(int, std::vector<host::ui::PointerInputEvent>& events) override {
    if (levels_ && report_.EndedLevels() >= *levels_) return false;
    bot_.Play(events);
    return true;
  }

 private:
  AutoplayBot bot_;
  LevelResultReport report_;
  std::optional<int> levels_;
};

}  // namespace

std::unique_ptr<InputSource> MakeAutoplayInput(host::Engine& engine, std::optional<int> levels) {
  return std::make_unique<AutoplayInput>(engine, levels);
}

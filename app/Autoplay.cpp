/*
 * Wraps the bot as an input source that can end the run. Each read compares the ended levels the
 * report has counted with the limit before it lets the bot add events.
 */
#include "app/Autoplay.h"

#include <cstdio>
#include <memory>

#include "app/AutoplayBot.h"
#include "app/LevelResultReport.h"
#include "app/PlayReport.h"

namespace {

// The bot's finger, until the number of levels asked for have ended.
class AutoplayInput final : public InputSource {
 public:
  AutoplayInput(host::Engine& engine, std::optional<int> levels, bool playReport, const BotSkill& skill)
      : bot_(engine, skill), report_(engine, stdout), levels_(levels) {
    if (playReport) playReport_ = std::make_unique<PlayReport>(engine, stdout, engine.Options().seed);
  }

  bool Read(int, std::vector<host::ui::PointerInputEvent>& events) override {
    // With a limit of 2, reads go on until two levels have ended; a limit of 0 ends the input at
    // the first read, and no limit never ends it here.
    if (levels_ && report_.EndedLevels() >= *levels_) return false;
    bot_.Play(events);
    return true;
  }

 private:
  AutoplayBot bot_;
  LevelResultReport report_;
  std::unique_ptr<PlayReport> playReport_;
  std::optional<int> levels_;
};

}  // namespace

std::unique_ptr<InputSource> MakeAutoplayInput(host::Engine& engine, std::optional<int> levels, bool playReport,
                                               const BotSkill& skill) {
  return std::make_unique<AutoplayInput>(engine, levels, playReport, skill);
}

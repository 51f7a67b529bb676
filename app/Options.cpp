/*
 * Turns the command line into an Options value, or throws an AppError with the exit code for bad
 * options. ParseOptions sets the defaults, then walks the arguments once through an
 * ArgumentReader, with small parsers checking each value as it is read. Rules between options wait
 * until the whole line has been read, so the order of the arguments does not matter to them.
 */
#include "app/Options.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "app/AppError.h"
#include "app/BotSkill.h"
#include "host/platform/PersistentData.h"

namespace {

constexpr int kHighestFps = 1000;

// As it never returns, functions such as ParseLogLevel can end with a call to it instead of a
// return value.
[[noreturn]] void Reject(const std::string& message) { throw AppError(ExitCode::BadOption, message); }

// Reads the arguments one at a time and says which option a bad value belongs to.
class ArgumentReader {
 public:
  // Holds a view of the arguments, and the words it returns point into the caller's strings, so
  // those must outlive the reader.
  explicit ArgumentReader(std::span<const char* const> arguments) : arguments_(arguments) {}

  bool Done() const { return next_ >= arguments_.size(); }
  // Does no check of its own: the caller has to know that Done() is false.
  std::string_view Next() { return arguments_[next_++]; }

  // Takes the next argument whatever it looks like. In "--seed --fast" the value of --seed is
  // "--fast", which then fails as a number, while "--record --fast" names a file "--fast".
  std::string_view ValueOf(std::string_view option) {
    if (Done()) Reject(std::string(option) + " needs a value");
    return Next();
  }

  template <class Number>
  Number NumberOf(std::string_view option, Number lowest, Number highest = std::numeric_limits<Number>::max());

 private:
  std::span<const char* const> arguments_;
  std::size_t next_ = 0;
};

// A whole number from `lowest` to `highest`, the value of `option`.
template <class Number>
Number ParseNumber(std::string_view text, std::string_view option, Number lowest,
                   Number highest = std::numeric_limits<Number>::max()) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be the number. "5x" fails because parsing stops before its end, "+5", "
  // 5" and an empty text because from_chars does not accept them, and a number too large for the
  // type through the error code.
  if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
    // The type's largest value stands for "no upper limit", and the message then leaves it out:
    // "--frames 0" is told "of at least 1", "--fps 0" is told "from 1 to 1000".
    const std::string range = highest == std::numeric_limits<Number>::max()
                                  ? "of at least " + std::to_string(lowest)
                                  : "from " + std::to_string(lowest) + " to " + std::to_string(highest);
    Reject(std::string(option) + " needs a whole number " + range + ", not '" + std::string(text) + "'");
  }
  return value;
}

// Defined down here because it calls ParseNumber, which has to be declared first.
template <class Number>
Number ArgumentReader::NumberOf(std::string_view option, Number lowest, Number highest) {
  return ParseNumber(ValueOf(option), option, lowest, highest);
}

// Uses the same ParseScreenSize as the header of a recording, so both accept the same sizes; just
// the message differs.
ScreenSize ParseScreen(std::string_view text) {
  const std::optional<ScreenSize> size = ParseScreenSize(text);
  if (!size) {
    Reject("--screen needs WIDTHxHEIGHT in pixels, each from 1 to " + std::to_string(ScreenSize::kLargestSide) +
           ", not '" + std::string(text) + "'");
  }
  return *size;
}

// Compares with the names the log itself gives its levels, so the option and the log file use the
// same words. The text has to match one exactly.
host::LogLevel ParseLogLevel(std::string_view text) {
  for (const host::LogLevel level :
       {host::LogLevel::Debug, host::LogLevel::Info, host::LogLevel::Warning, host::LogLevel::Error}) {
    if (text == host::LogLevelName(level)) return level;
  }
  Reject("--log-level needs debug, info, warning or error, not '" + std::string(text) + "'");
}

// Passes whenever `used` is false. A conflict is put in the same form by handing over the other
// option negated: --fps against --fast is `used` = fps given, `needed` = not fast.
void RequireTogether(bool used, bool needed, const std::string& message) {
  if (used && !needed) Reject(message);
}

// "--levels N": a number of levels for the autoplay, or the one level to simulate; "A..B": the
// levels to simulate, first and last.
void ReadLevels(ArgumentReader& reader, Options& options) {
  const std::string_view text = reader.ValueOf("--levels");
  // The two dots decide which field is filled: "5" sets levels to 5, "3..7" sets levelRange to 3
  // and 7.
  const std::size_t dots = text.find("..");
  if (dots == std::string_view::npos) {
    options.levels = ParseNumber(text, "--levels", 1);
    return;
  }
  // Both halves have to be numbers from 1 up, so "3..", "..7" and "3...7" are rejected: the last
  // one leaves ".7" as its second half.
  const int first = ParseNumber(text.substr(0, dots), "--levels", 1);
  const int last = ParseNumber(text.substr(dots + 2), "--levels", 1);
  // Equal ends are allowed: "4..4" is level 4 alone.
  if (last < first) Reject("--levels A..B needs A no greater than B, not '" + std::string(text) + "'");
  options.levelRange = std::pair{first, last};
}

// Throws at the first rule that is broken, so the order here decides which message a command line
// with several conflicts gets. A new option that excludes others needs its rule in this list.
void CheckCombinations(const Options& options) {
  RequireTogether(options.screenshot.has_value(), options.frames.has_value(), "--screenshot needs --frames N");
  RequireTogether(options.screenshot.has_value(), !options.headless,
                  "--screenshot needs a window: it cannot go with --headless");
  RequireTogether(options.fps.has_value(), !options.headless, "--fps needs a window: it cannot go with --headless");
  RequireTogether(options.fast, !options.headless, "--fast needs a window: it cannot go with --headless");
  RequireTogether(options.packedContent.has_value(), !options.headless && !options.watch && !options.validate,
                  "--packed-content is read through the window's SDL: it cannot go with --headless, --watch or "
                  "--validate");
  RequireTogether(options.fps.has_value(), !options.fast, "--fps and --fast cannot go together");
  RequireTogether(options.replay.has_value(), !options.autoplay, "--replay and --autoplay cannot go together");
  RequireTogether(options.replay.has_value(), !options.seed && !options.screen,
                  "--replay takes the seed and screen size of its recording: --seed and --screen cannot go with it");
  // A single number suits both the autoplay and the simulation, while the range in the next rule
  // is for the simulation alone.
  RequireTogether(options.levels.has_value(), options.autoplay || options.simulate, "--levels needs --autoplay");
  RequireTogether(options.levelRange.has_value(), options.simulate.has_value(), "--levels A..B needs --simulate");
  RequireTogether(options.jobs.has_value(), options.simulate.has_value(), "--jobs needs --simulate");
  RequireTogether(options.csv.has_value(), options.simulate.has_value(), "--csv needs --simulate");
  RequireTogether(options.plot.has_value(), options.simulate.has_value(), "--plot needs --simulate");
  RequireTogether(options.simulate.has_value(), !options.headless && !options.autoplay && !options.replay,
                  "--simulate runs its own headless plays: --headless, --autoplay and --replay cannot go with it");
  RequireTogether(options.playReport, options.autoplay, "--play-report needs --autoplay");
  // Looks at the value, not at whether the option was given, so an explicit "--skill perfect"
  // passes even without a bot to use it.
  RequireTogether(options.skill != "perfect", options.autoplay || options.simulate.has_value(),
                  "--skill needs --autoplay or --simulate");
  RequireTogether(
      options.watch, !options.headless && !options.record && !options.replay && !options.simulate,
      "--watch restarts the level in a window: it cannot go with --headless, --record, --replay or --simulate");
  RequireTogether(options.validate, !options.printSave, "--validate and --print-save cannot go together");
  RequireTogether(options.analyticsReport, !options.validate && !options.printSave,
                  "--analytics-report cannot go with --validate or --print-save");
  // A headless run with neither a recording nor the bot gets idle input, which has no end, so a
  // frame limit has to stop it.
  RequireTogether(options.headless, options.frames || options.replay || options.autoplay,
                  "--headless needs --frames N, --replay FILE or --autoplay to know when to end");
}

}  // namespace

// The defaults go in before the loop, so that an argument simply overwrites them; of two --seed
// options the later one counts.
Options ParseOptions(std::span<const char* const> arguments) {
  Options options;
  options.dataDir = host::PersistentData::DefaultPath();
  options.contentDir = LANETHROW_CONTENT_DIR;
  ArgumentReader reader(arguments);
  while (!reader.Done()) {
    const std::string_view option = reader.Next();
    if (option == "--help") {
      // Leaves at once, without reading the rest or checking combinations: "--fps 30 --fast
      // --help" still gives the help. A bad option in front of --help is rejected all the same.
      options.help = true;
      return options;
    }
    if (option == "--data-dir") {
      options.dataDir = reader.ValueOf(option);
    } else if (option == "--content") {
      options.contentDir = reader.ValueOf(option);
    } else if (option == "--packed-content") {
      options.packedContent = std::string(reader.ValueOf(option));
    } else if (option == "--headless") {
      options.headless = true;
    } else if (option == "--screen") {
      options.screen = ParseScreen(reader.ValueOf(option));
    } else if (option == "--seed") {
      // Any 64-bit value is a valid seed. from_chars reads no minus sign for an unsigned type, so
      // "-1" is rejected and does not wrap around to a huge seed.
      options.seed = reader.NumberOf<std::uint64_t>(option, 0);
    } else if (option == "--frames") {
      options.frames = reader.NumberOf<int>(option, 1);
    } else if (option == "--record") {
      options.record = reader.ValueOf(option);
    } else if (option == "--replay") {
      options.replay = reader.ValueOf(option);
    } else if (option == "--screenshot") {
      options.screenshot = reader.ValueOf(option);
    } else if (option == "--fps") {
      options.fps = reader.NumberOf<int>(option, 1, kHighestFps);
    } else if (option == "--fast") {
      options.fast = true;
    } else if (option == "--autoplay") {
      options.autoplay = true;
    } else if (option == "--levels") {
      ReadLevels(reader, options);
    } else if (option == "--simulate") {
      options.simulate = reader.NumberOf<int>(option, 1, 100000);
    } else if (option == "--jobs") {
      options.jobs = reader.NumberOf<int>(option, 1, 256);
    } else if (option == "--csv") {
      options.csv = reader.ValueOf(option);
    } else if (option == "--plot") {
      options.plot = reader.ValueOf(option);
    } else if (option == "--skill") {
      options.skill = reader.ValueOf(option);
      // RunHeadless dereferences the result of this same look-up without a test, so an unknown
      // name has to be stopped here.
      if (!BotSkill::Named(options.skill)) {
        Reject("--skill needs perfect, typical or strong, not '" + options.skill + "'");
      }
    } else if (option == "--play-report") {
      options.playReport = true;
    } else if (option == "--watch") {
      options.watch = true;
    } else if (option == "--validate") {
      options.validate = true;
    } else if (option == "--print-save") {
      options.printSave = true;
    } else if (option == "--analytics-report") {
      options.analyticsReport = true;
    } else if (option == "--log-level") {
      options.logLevel = ParseLogLevel(reader.ValueOf(option));
    } else {
      // Stray words end up here too, as no argument is taken by position, and so does "--seed=5":
      // a value has to be an argument of its own.
      Reject("unknown option '" + std::string(option) + "' (see --help)");
    }
  }
  // Has to follow the loop: a rule such as --screenshot needing --frames can only be judged once
  // both could have been read.
  CheckCombinations(options);
  return options;
}

// The text is a raw string, so its line breaks and indents are printed as they stand. Its numbers
// are written by hand and have to be changed together with the code: the 1000 of --fps is
// kHighestFps, and the headless 720x1280 and seed 1 are constants of RunHeadless. A new option
// needs an entry here as well as its branch in ParseOptions.
std::string UsageText() {
  return R"(Usage: lanethrow [OPTION]...
Plays Lanethrow in a window, or runs it headless.

  --data-dir DIR      keep the save and the log of the last run in DIR
                      (default: $XDG_DATA_HOME/lanethrow, else ~/.local/share/lanethrow)
  --content DIR       read the game's content from DIR (default: the content of this build)
  --packed-content DIR  in a window: read the content through SDL from DIR, packed by
                      tools/pack-content.py, as the Android app reads its package's assets
  --headless          run without a window: frames of 1/60 s, as fast as possible
  --screen WxH        the screen size in pixels (headless default 720x1280; in a window,
                      the window's size)
  --seed N            seed of the random draws (headless default 1)
  --frames N          stop after N frames
  --record FILE       write the pointer input of each frame to FILE
  --replay FILE       play the pointer input of a recording again, with its seed and screen
                      size (in a window of that size, or headless); the run ends where the
                      recording ended
  --autoplay          let the game play itself
  --levels N          with --autoplay: stop after N levels
  --play-report       with --autoplay: after each level, print a line of its figures (the
                      result, frames, reward paid in, throws, hits, health left)
  --skill NAME        with --autoplay or --simulate: how well the bot plays: perfect (the
                      default), typical or strong (a model of a player who errs)
  --simulate N        play each level N times headless (seeds 1 to N), each from a save at that
                      level with the coins of the levels before it, and print a table per level
  --levels A..B       with --simulate: only levels A to B (or one level: --levels A)
  --jobs J            with --simulate: J plays at once (default: one per processor)
  --csv FILE          with --simulate: write the table as comma-separated values to FILE
  --plot FILE         with --simulate: draw the win rate and duration by level as SVG to FILE
  --screenshot FILE   with --frames N, in a window: save frame N as a PNG picture and quit
  --fps N             in a window: show at most N frames a second, 1 to 1000 (default: the
                      display's refresh rate, else 60)
  --fast              in a window: frames of 1/60 s, as fast as possible
  --watch             in a window: when a content file changes, check the content and play the
                      running level again on the new files; a file with errors is shown on screen
                      and in the log, and the level goes on as it was
  --validate          check every content file and print each error on its own line
  --print-save        print the save record as plain JSON and exit
  --analytics-report  print, per level, the starts, completions, failures, restarts and the
                      completion rate that analytics/events.jsonl in the data folder holds
  --log-level LEVEL   debug, info, warning or error (default info); for the console and the
                      log file of the last run (lanethrow.log in the data folder)
  --help              print this text and exit

A window run with --record, --replay or --screenshot uses frames of 1/60 s, so that it can be
replayed, 60 of them a second (--fps N: N a second; --fast: as fast as possible).
Exit status: 0 on a normal end, 1 on a content, save, data folder or recording error, 2 on a
bad option.
)";
}

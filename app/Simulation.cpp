/*
 * Plays the campaign's levels in child processes of the same program and sums up the results.
 * RunSimulation reads what each level pays from the content, writes one save per level and seed
 * into a scratch folder, then starts the children, each of which reports a line on its standard
 * output. They run side by side but are read back in starting order, so the results keep that
 * order whichever child ends first. The guard object shares the list of plays and tells by
 * `output` which children still have to be waited for when an error ends the run.
 */
#include "app/Simulation.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/AppError.h"
#include "app/simulate/BalancePlot.h"
#include "app/simulate/LevelSummary.h"
#include "app/simulate/PlayResult.h"
#include "app/simulate/SimulationReport.h"
#include "game/persistence/JsonSaver.h"
#include "game/persistence/StrongboxSettings.h"
#include "game/persistence/Utf16Text.h"

// POSIX leaves this declaration to the program; the plays are started with it, so they inherit the
// whole environment.
extern char** environ;

namespace {

using nlohmann::json;

json ReadContentJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  // With exceptions turned off, a missing file and a malformed one both come back as a discarded
  // value and end in the same error.
  const json document = json::parse(in, nullptr, false);
  if (document.is_discarded()) {
    throw AppError(ExitCode::Failure, "the simulation cannot read the content file " + file.string());
  }
  return document;
}

// Amounts by the resources' internal names, as the save keeps them.
using Resources = std::map<std::string, int>;

// The levels of the campaign, in order, and what each pays on a win: read from the content the
// way the start scene's level manager lists them.
std::vector<Resources> CampaignRewards(const std::filesystem::path& content) try {
  const json settings = ReadContentJson(content / "ProjectSettings.json");
  // The content names its files without the extension, so ".json" is added here and for the levels
  // and resources below.
  const json start = ReadContentJson(content / (settings.value("startScene", "") + ".json"));
  std::vector<Resources> rewards;
  // A missing key counts as an empty list; a key of the wrong type throws a json exception, which
  // the handler at the end turns into an AppError.
  for (const json& object : start.value("scene", json::array())) {
    for (const json& component : object.value("components", json::array())) {
      if (component.value("$type", "") != "LevelManager") continue;
      for (const json& level : component.value("levelDatas", json::array())) {
        const json data = ReadContentJson(content / (level.get<std::string>() + ".json"));
        Resources reward;
        for (const json& entry : data.value("reward", json::object()).value("resources", json::array())) {
          const bool paid =
              entry.is_array() && entry.size() == 2 && entry[0].is_string() && entry[1].is_number_integer();
          // An entry counts only as a pair of a resource file and a whole amount; others are
          // passed over.
          if (!paid) continue;
          const json resource = ReadContentJson(content / (entry[0].get<std::string>() + ".json"));
          // Adds rather than sets, so a resource listed twice, with 5 and then 10, pays 15.
          reward[resource.value("_nameInternal", "")] += entry[1].get<int>();
        }
        // A level without a reward still adds an empty entry, because the position in the list is
        // the level's number less one.
        rewards.push_back(std::move(reward));
      }
    }
  }
  return rewards;
} catch (const json::exception& error) {
  // --validate names the file and the place; the simulation only needs to stop.
  throw AppError(ExitCode::Failure, std::string("the simulation cannot read the campaign's levels: ") + error.what());
}

// One play on its way through the run: RunSimulation fills in the level, seed and folder,
// StartPlay the process and pipe, FinishPlay the text. `process` means something only while
// `output` is 0 or more.
struct Play {
  int level = 0;
  std::uint64_t seed = 0;
  std::filesystem::path dataDir;
  pid_t process = 0;
  int output = -1;  // the read end of the play's standard output
  std::string text;
};

// A returning player at `level` with the rewards of every earlier level won, scrambled with the
// key of the content's store settings as the game's own store would write it.
void WriteSave(const std::filesystem::path& content, const std::filesystem::path& dataDir, int level,
               const Resources& owned) {
  // Creates the play's own folder and the scratch folder above it as well, where they do not exist
  // yet.
  std::filesystem::create_directories(dataDir / "Prog");
  json names = json::array();
  json amounts = json::array();
  for (const auto& [name, amount] : owned) {
    names.push_back(name);
    amounts.push_back(amount);
  }
  // `names` and `amounts` are filled in one pass and match by position, so their order must stay
  // the same. LevelIndex counts from 0: a play of level 3 stores 2.
  const json save = {{"resources", {{"_keyValues", names}, {"_keys", names}, {"_values", amounts}}},
                     {"LevelData", {{"LevelIndex", level - 1}}},
                     {"Tutorial", {{"completed", {"battle", "shop"}}}}};
  const std::filesystem::path settingsFile = content / "builtin" / "StrongboxSettings.json";
  // Content without a settings file gives an empty object, so the key and the switch below fall
  // back to their defaults.
  const json settings = std::filesystem::exists(settingsFile) ? ReadContentJson(settingsFile) : json::object();
  const int key = settings.value("_encryptionKey", Tallowick::Strongbox::StrongboxSettings::kDefaultEncryptionKey);
  namespace store = Tallowick::Strongbox;
  // The scrambling works on UTF-16 units, so the text is decoded from UTF-8 before it and encoded
  // again after it. Settings that turn it off get the plain JSON.
  const std::string text =
      settings.value("_encryptInRelease", true)
          ? store::EncodeUtf8Units(store::JsonSaver::EncryptOrDecrypt(store::DecodeUtf8Units(save.dump()), key))
          : save.dump();
  std::ofstream(dataDir / "Prog" / "SData.json", std::ios::binary) << text;
}

void StartPlay(Play& play, const Options& options) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw AppError(ExitCode::Failure, "the simulation cannot start a play: no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the pipe's write end, which is how its result line reaches
  // FinishPlay.
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  // The children's messages would otherwise break into the progress line, which shares standard
  // error.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  // These strings need names of their own: `arguments` holds bare pointers into them, which must
  // stay valid until posix_spawn returns.
  const std::string seed = std::to_string(play.seed);
  const std::string dataDir = play.dataDir.string();
  const std::string content = options.contentDir.string();
  // One level per child, the one its save stands at. The list has to end with a null pointer,
  // which is how posix_spawn finds its end.
  std::vector<const char*> arguments = {"lanethrow",   "--headless",    "--autoplay", "--levels",
                                        "1",           "--play-report", "--seed",     seed.c_str(),
                                        "--data-dir",  dataDir.c_str(), "--content",  content.c_str(),
                                        "--log-level", "error",         "--skill",    options.skill.c_str(),
                                        nullptr};
  // /proc/self/exe is Linux's link to the running executable, so the child is this same program
  // wherever it is installed. posix_spawn returns the error number instead of setting errno.
  const int failed = posix_spawn(&play.process, "/proc/self/exe", &actions, nullptr,
                                 const_cast<char* const*>(arguments.data()), environ);
  // The parent then gives up its write end whether or not the start worked; while it held one,
  // FinishPlay would never see the end of the output.
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  // `output` is not set yet, so the guard in RunSimulation would not close this read end.
  if (failed != 0) {
    ::close(pipe[0]);
    throw AppError(ExitCode::Failure, "the simulation cannot start a play of level " + std::to_string(play.level));
  }
  // Set only after a successful start: from here on the guard knows there is a child to wait for.
  play.output = pipe[0];
}

// Reads the play's output to its end and waits for the process.
PlayResult FinishPlay(Play& play) {
  char buffer[4096];
  // The output is drained before the wait. The other way round, a child blocked on a full pipe and
  // a parent waiting for its exit would hold each other up for ever.
  for (ssize_t got; (got = ::read(play.output, buffer, sizeof buffer)) > 0;) {
    play.text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(play.output);
  // Tells the guard that this play is closed and waited for, so it does neither again.
  play.output = -1;
  int status = 0;
  ::waitpid(play.process, &status, 0);
  // Each play's folder goes as soon as it ends, not at the end of the whole run.
  std::filesystem::remove_all(play.dataDir);
  std::size_t start = 0;
  // Tries the output line by line and takes the first that parses, so other printed lines do no
  // harm. A last line without a line break is still tried before the loop ends.
  while (start < play.text.size()) {
    const std::size_t end = play.text.find('\n', start);
    if (const auto result = ParsePlayLine(std::string_view(play.text).substr(start, end - start))) return *result;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // A child ended by a signal has no exit status and is shown as -1.
  throw AppError(ExitCode::Failure, fmt::format("the play of level {} with seed {} gave no result (exit status {})",
                                                play.level, play.seed, WIFEXITED(status) ? WEXITSTATUS(status) : -1));
}

// Leaves nothing behind when the simulation stops early: the plays still running are waited for
// and the scratch folder goes.
struct Scratch {
  std::filesystem::path folder;
  std::vector<Play>* plays = nullptr;
  ~Scratch() {
    // After a run without errors every `output` is -1 again and only the folder is left to remove.
    for (Play& play : *plays) {
      // Skips plays not started or already finished. For the others the pipe is closed before the
      // wait, so a child still writing gets an error instead of blocking on a full pipe.
      if (play.output < 0) continue;
      ::close(play.output);
      ::waitpid(play.process, nullptr, 0);
    }
    // The overload with an error code does not throw for a failed removal; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

void ShowProgress(std::size_t done, std::size_t total) {
  // Output sent to a file or another program gets no progress, since the line rewrites itself with
  // carriage returns.
  if (isatty(STDERR_FILENO) == 0) return;
  std::fprintf(stderr, "\rSimulating: %zu of %zu plays%s", done, total, done == total ? "\n" : "");
  std::fflush(stderr);
}

void WriteReport(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Covers a file that could not be opened too: a stream in a failed state ignores the write and
  // stays failed.
  if (!out) throw AppError(ExitCode::Failure, "the simulation cannot write " + file.string());
}

}  // namespace

void RunSimulation(const Options& options) {
  const std::vector<Resources> rewards = CampaignRewards(options.contentDir);
  const int count = static_cast<int>(rewards.size());
  // An explicit range comes first, then a single level as a range of one, then the whole campaign.
  const auto [first, last] =
      options.levelRange.value_or(options.levels ? std::pair{*options.levels, *options.levels} : std::pair{1, count});
  // Without levels the default range is 1..0, which passes the other two checks, so the empty
  // campaign needs its own.
  if (count == 0 || first < 1 || last > count) {
    throw AppError(ExitCode::BadOption,
                   fmt::format("--levels {}..{} is not a range of the campaign's levels, 1..{}", first, last, count));
  }
  // The process id keeps simulations running at the same time out of each other's folders.
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / fmt::format("lanethrow-simulate-{}", ::getpid());
  std::vector<Play> plays;
  // Declared after `plays`, so it is destroyed first and its pointer is still good. It points to
  // the vector itself, which may therefore grow.
  const Scratch cleanUp{scratch, &plays};
  for (int level = first; level <= last; ++level) {
    Resources owned;
    // Adds up the levels before this one: level 3 owns rewards 0 and 1, level 1 nothing.
    for (int earlier = 0; earlier + 1 < level; ++earlier) {
      for (const auto& [name, amount] : rewards[static_cast<std::size_t>(earlier)]) owned[name] += amount;
    }
    for (int seed = 1; seed <= *options.simulate; ++seed) {
      Play play;
      play.level = level;
      play.seed = static_cast<std::uint64_t>(seed);
      play.dataDir = scratch / fmt::format("{}-{}", level, seed);
      WriteSave(options.contentDir, play.dataDir, level, owned);
      plays.push_back(std::move(play));
    }
  }
  // hardware_concurrency may return 0 when the number is not known; at least one job is needed for
  // the loop below to move on.
  const std::size_t jobs = static_cast<std::size_t>(
      options.jobs.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))));
  std::vector<PlayResult> results;
  // Plays from `finished` up to `next` are running. With 2 jobs, plays 0 and 1 start, play 0 is
  // read, play 2 starts, and so on; a later play that ends early keeps its slot until its turn.
  std::size_t next = 0;
  std::size_t finished = 0;
  ShowProgress(0, plays.size());
  // Plays start in order and are read back in order, at most `jobs` of them running at once.
  while (finished < plays.size()) {
    while (next < plays.size() && next - finished < jobs) StartPlay(plays[next++], options);
    results.push_back(FinishPlay(plays[finished++]));
    ShowProgress(finished, plays.size());
  }
  // Reached only when every play gave a result, so a failed run prints no table and writes no
  // files.
  const std::vector<LevelSummary> summaries = SummarizeByLevel(results);
  std::fputs(FormatTable(summaries).c_str(), stdout);
  if (options.csv) WriteReport(*options.csv, FormatCsv(summaries));
  if (options.plot) WriteReport(*options.plot, PlotBalance(summaries));
}

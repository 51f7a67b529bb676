#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "ScratchFolder.h"

extern char** environ;

namespace {

// Starts the executable with `arguments` (its output to /dev/null) and waits for it; false when it
// could not be started or did not end well.
bool RunToTheEnd(std::vector<std::string> arguments, bool offscreenWindow) {
  arguments.insert(arguments.begin(), LANETHROW_EXECUTABLE);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) environment.emplace_back(*variable);
  if (offscreenWindow) environment.emplace_back("SDL_VIDEODRIVER=offscreen");
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The whole process, from its start to its first frame and out: headless (arg 0), which shows the
// start scene, or in a window under SDL's offscreen driver (arg 1), which loads the renderer too.
// A returning player's start: the data folder holds the save of the runs before.
void BM_ProcessStart(benchmark::State& state) {
  const bool window = state.range(0) == 1;
  const bench::ScratchFolder data;
  std::vector<std::string> arguments{"--frames", "1", "--data-dir", data.Path().string()};
  if (!window) arguments.insert(arguments.begin(), "--headless");
  if (!RunToTheEnd(arguments, window)) {
    state.SkipWithError("The game did not start and end well.");
    return;
  }
  bench::AllocationReport report(state);
  for (auto _ : state) {
    if (!RunToTheEnd(arguments, window)) {
      state.SkipWithError("The game did not start and end well.");
      return;
    }
  }
}
BENCHMARK(BM_ProcessStart)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

/*
 * Times StrongboxEntity::SaveChanged on a filled save. SaveChangedIn builds a quiet engine, points
 * its persistent data at a scratch folder, fills the save and writes it once before the measured
 * loop. The two benchmarks share all of that and differ only in the root folder they pass.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "ScratchFolder.h"
#include "game/GameTypes.h"
#include "game/persistence/StrongboxEntity.h"
#include "host/content/TypeRegistry.h"
#include "host/platform/PersistentData.h"

namespace {

using Tallowick::Strongbox::StrongboxEntity;

// A save with 20 resources and 10 completed tutorials, written by SaveChanged in `root`.
void SaveChangedIn(benchmark::State& state, const std::filesystem::path& root) {
  // Declared before the engine, so it is destroyed after it: the folder is removed only once the
  // engine is gone.
  const bench::ScratchFolder folder(root);
  host::EngineOptions options;
  options.consoleLogLevel = host::LogLevel::Error;
  host::Engine engine(options);
  RegisterGameTypes(engine.Service<host::content::TypeRegistry>());
  engine.Service<host::PersistentData>().SetPath(folder.Path());
  auto& save = StrongboxEntity::Save();
  for (int i = 0; i < 20; ++i) save.resources.Set("Resource" + std::to_string(i), i * 100);
  for (int i = 0; i < 10; ++i) save.Tutorial.completed.push_back("Tutorial" + std::to_string(i));
  StrongboxEntity::SaveChanged();
  bench::AllocationReport report(state);
  for (auto _ : state) StrongboxEntity::SaveChanged();
}

// On a memory-backed folder the flush to disc costs next to nothing.
void BM_SaveChanged(benchmark::State& state) {
  // Where this directory does not exist, the system's temporary folder is used instead.
  const std::filesystem::path memory = "/dev/shm";
  SaveChangedIn(state, std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path());
}
BENCHMARK(BM_SaveChanged)->Unit(benchmark::kMicrosecond);

void BM_SaveChangedFlushed(benchmark::State& state) { SaveChangedIn(state, std::filesystem::current_path()); }
BENCHMARK(BM_SaveChangedFlushed)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "BenchGame.h"
#include "game/uikit/windows/WindowData.h"
#include "game/uikit/windows/WindowsController.h"
#include "host/content/Json.h"
#include "host/scene/GameObject.h"

namespace {

using Quillworks::UserInterfaceManager::WindowData;
using Quillworks::UserInterfaceManager::WindowsController;

// The shipped content with a shop selling every shipped projectile twice: eight items.
std::unique_ptr<host::content::FileSource> ContentWithEightItemShop() {
  auto content = host::content::MemorySource::CopyOf(host::content::FolderSource(LANETHROW_CONTENT_DIR));
  constexpr const char* kShop = "templates/ShopWindow.json";
  host::content::Json shop = host::content::Json::parse(*content->Read(kShop));
  for (auto& panel : shop["template"]["children"]) {
    for (auto& component : panel["components"]) {
      if (component["$type"] != "ShopDataSelection") continue;
      host::content::Json& items = component["data"];
      const host::content::Json shipped = items;
      for (const auto& item : shipped) items.push_back(item);
    }
  }
  content->Set(kShop, shop.dump());
  return content;
}

// Opening the shop window in a level for the first time: its copy, its eight items and their
// affordability. Each iteration makes it anew; the destruction of the last one is not measured.
void BM_ShopOpen(benchmark::State& state) {
  bench::BenchGame game(ContentWithEightItemShop());
  WindowsController& windows = *WindowsController::Instance();
  const auto& shop = game.engine.Service<host::content::AssetDatabase>().Load<WindowData>("windows/Shop");
  bench::AllocationReport report(state);
  for (auto _ : state) {
    windows.SetWindow(&shop, false);
    state.PauseTiming();
    report.Pause();
    game.engine.Destroy(windows.Find("Shop")->GameObject());
    game.engine.Tick();
    report.Resume();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ShopOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

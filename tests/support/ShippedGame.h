#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/flow/LevelManager.h"
#include "game/flow/services/CameraController.h"
#include "game/persistence/SaveTestSupport.h"
#include "host/content/AssetDatabase.h"
#include "host/content/FileSource.h"
#include "host/content/ProjectStart.h"
#include "host/content/TypeRegistry.h"
#include "host/platform/AppEvents.h"
#include "host/platform/Screen.h"
#include "host/ui/PointerInput.h"
#include "support/ShippedLevelList.h"
#include "support/TestEngine.h"

namespace test {

// Who plays: a returning player has been through the tutorials, so every level plays at once.
enum class Player { Returning, FirstTime };

// The game as it ships: the repository's content/ folder, started as the app starts it, on a
// screen of the given size, one frame every 1/60 s, saving into a folder of its own.
class ShippedGame {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  static constexpr int kFinger = 0;

  // How the game starts: who plays, whether a person is at the window (the menus then show and a
  // lost focus pauses), and a data folder of an earlier run to start from instead.
  struct Launch {
    Player player = Player::Returning;
    bool atTheWindow = false;
    std::filesystem::path dataFrom;
  };
  // A returning player at the window.
  static Launch AtTheWindow(std::filesystem::path dataFrom = {}) {
    Launch launch;
    launch.atTheWindow = true;
    launch.dataFrom = std::move(dataFrom);
    return launch;
  }

  explicit ShippedGame(int width = 720, int height = 1280, Player player = Player::Returning)
      : ShippedGame(width, height, LaunchOf(player)) {}

  ShippedGame(int width, int height, const Launch& launch) : engine(Options()), log(engine.Log()) {
    engine.Log().RemoveSink(engine.Console());
    if (!launch.dataFrom.empty()) {
      std::filesystem::copy(launch.dataFrom, dataFolder.Path(), std::filesystem::copy_options::recursive);
    } else if (launch.player == Player::Returning) {
      WriteReturningPlayerSave(dataFolder.Path());
    }
    engine.Service<host::AppEvents>().SetInteractive(launch.atTheWindow);
    engine.Service<host::PersistentData>().SetPath(dataFolder.Path());
    engine.Service<host::Screen>().SetSize(width, height);
    RegisterGameTypes(engine.Service<host::content::TypeRegistry>());
    engine.Service<host::content::AssetDatabase>().SetSource(
        std::make_unique<host::content::FolderSource>(LANETHROW_CONTENT_DIR));
    host::content::StartProject(engine);
    while (Levels() == nullptr || engine.Scenes().ActiveScene() == nullptr ||
           engine.Scenes().ActiveScene()->Path() == "scenes/Start") {
      engine.Tick();
    }
  }

  LevelManager* Levels() { return engine.Scenes().FindObjectOfType<LevelManager>(); }

  // Loads the level of that index in the level list and runs frames until it has started.
  void LoadLevel(int index) {
    bool started = false;
    Levels()->OnLevelStart.Add(&started, [&started] { started = true; });
    Levels()->LoadLevel(index);
    while (!started) engine.Tick();
    Levels()->OnLevelStart.Remove(&started);
  }

  int LevelCount() { return static_cast<int>(Levels()->levelDatas.size()); }

  template <class T>
  T& Find() {
    T* found = engine.Scenes().FindObjectOfType<T>();
    if (found == nullptr) throw std::runtime_error("the level has no " + std::string(typeid(T).name()));
    return *found;
  }

  host::Vector2 ScreenPointOf(host::Vector3 world) {
    const host::Vector3 point = CameraController::MainCamera()->WorldToScreenPoint(world);
    return {point.x, point.y};
  }

  void Press(host::Vector2 at) { Pointers().QueuePointerDown(kFinger, at); }
  void Drag(host::Vector2 at) { Pointers().QueuePointerMove(kFinger, at); }
  void Lift(host::Vector2 at) { Pointers().QueuePointerUp(kFinger, at); }
  void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds / kFrameSeconds + 0.5f)); }

  TemporaryFolder dataFolder;
  host::Engine engine;
  host::LogCapture log;

 private:
  static Launch LaunchOf(Player player) {
    Launch launch;
    launch.player = player;
    return launch;
  }
  static host::EngineOptions Options() {
    host::EngineOptions options = TestEngine::Options();
    options.fixedDeltaTime = kFrameSeconds;
    return options;
  }
  host::ui::PointerInput& Pointers() { return engine.Service<host::ui::PointerInput>(); }
};

}  // namespace test

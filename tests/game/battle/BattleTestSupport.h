#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyEntityBase.h"
#include "game/flow/CameraController.h"
#include "game/flow/EndGameController.h"
#include "game/player/PlayerEntity.h"
#include "game/player/PlayerShooter.h"
#include "host/content/FileSource.h"
#include "host/content/SceneFiles.h"
#include "host/content/ProjectSettings.h"
#include "host/scene/Transform.h"
#include "host/ui/PointerInput.h"
#include "support/GameEngine.h"

namespace battle_test {

// A battle scene of tests/data/battle loaded and first activated, with a finger that plays it
// through the host's pointer input.
class Battle {
 public:
  explicit Battle(const std::string& scene = "scenes/Battle") {
    game.Assets().SetSource(std::make_unique<host::content::FolderSource>(LANETHROW_TEST_DATA_DIR "/battle"));
    game.files = nullptr;
    Load(scene);
  }
  // Content from memory: the battle files with scenes of the caller's own.
  explicit Battle(std::unique_ptr<host::content::MemorySource> source, const std::string& scene) {
    game.Assets().SetSource(std::move(source));
    game.files = nullptr;
    Load(scene);
  }

  std::vector<EnemyEntityBase*> Enemies() {
    std::vector<EnemyEntityBase*> found;
    engine.Scenes().FindObjectsOfType(found, true);
    return found;
  }
  PlayerShooter& Shooter() { return *dynamic_cast<PlayerShooter*>(player->Shooter()); }

  // The screen point over the ground under the world x the player's unit moves along.
  host::Vector2 ScreenOver(float x) {
    const host::Vector3 screen = CameraController::MainCamera()->WorldToScreenPoint({x, 0, 0});
    return {screen.x, screen.y};
  }
  host::ui::PointerInput& Finger() { return engine.Service<host::ui::PointerInput>(); }
  void Frames(int count) { engine.RunFrames(count); }

  test::GameEngine game;
  host::Engine& engine = game.engine;
  EnemiesController* roster = nullptr;
  EndGameController* outcome = nullptr;
  PlayerEntity* player = nullptr;

 private:
  void Load(const std::string& scene) {
    game.Assets().Load<host::ProjectSettings>(host::ProjectSettings::kPath).ApplyTo(engine);
    host::content::RegisterSceneFiles(engine);
    engine.Scenes().LoadSceneAsync(scene);
    engine.Tick();  // loads the scene
    engine.Tick();  // its first activation
    roster = engine.Scenes().FindObjectOfType<EnemiesController>();
    outcome = engine.Scenes().FindObjectOfType<EndGameController>();
    player = engine.Scenes().FindObjectOfType<PlayerEntity>();
    if (roster == nullptr || outcome == nullptr || player == nullptr) {
      std::string log;
      for (const host::LogEntry& entry : game.log.Entries()) log += "\n" + entry.text;
      throw std::runtime_error("the battle scene " + scene + " did not load:" + log);
    }
  }
};

}  // namespace battle_test

#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyEntityBase.h"
#include "game/flow/EndGameController.h"
#include "game/flow/services/CameraController.h"
#include "game/player/PlayerEntity.h"
#include "game/player/PlayerShooter.h"
#include "game/uikit/windows/WindowsController.h"
#include "host/content/FileSource.h"
#include "host/content/ProjectStart.h"
#include "host/content/SceneFiles.h"
#include "host/scene/Transform.h"
#include "host/ui/PointerInput.h"
#include "host/ui/RectTransform.h"
#include "support/GameEngine.h"

namespace battle_test {

// The project of tests/data/battle started: the start scene's kept services, then the saved level
// (the battle of three enemies on a fresh save) loaded and first activated, with a finger that plays
// it through the host's pointer input.
class Battle {
 public:
  Battle() : Battle(nullptr) {}
  // The battle files with some replaced by `replace` (content file name to text) first.
  explicit Battle(const std::function<void(host::content::MemorySource&)>& replace) {
    auto files = host::content::MemorySource::CopyOf(host::content::FolderSource(LANETHROW_TEST_DATA_DIR "/battle"));
    if (replace) replace(*files);
    game.Assets().SetSource(std::move(files));
    game.files = nullptr;
    host::content::StartProject(engine);
    WaitForLevel();
  }

  // Ticks until a level scene is loaded and first activated.
  void WaitForLevel() {
    for (int frame = 0; frame < 20; ++frame) {
      engine.Tick();
      outcome = engine.Scenes().FindObjectOfType<EndGameController>();
      if (outcome != nullptr) break;
    }
    engine.Tick();  // its first activation
    roster = engine.Scenes().FindObjectOfType<EnemiesController>();
    player = engine.Scenes().FindObjectOfType<PlayerEntity>();
    if (roster == nullptr || outcome == nullptr || player == nullptr) {
      std::string log;
      for (const host::LogEntry& entry : game.log.Entries()) log += "\n" + entry.text;
      throw std::runtime_error("no level loaded:" + log);
    }
  }

  std::vector<EnemyEntityBase*> Enemies() {
    std::vector<EnemyEntityBase*> found;
    engine.Scenes().FindObjectsOfType(found, true);
    return found;
  }
  PlayerShooter& Shooter() { return *dynamic_cast<PlayerShooter*>(player->Shooter()); }
  Quillworks::UserInterfaceManager::WindowsController& Windows() {
    return *engine.Scenes().FindObjectOfType<Quillworks::UserInterfaceManager::WindowsController>();
  }

  // The screen point over the ground under the world x the player's unit moves along.
  host::Vector2 ScreenOver(float x) {
    const host::Vector3 screen = CameraController::MainCamera()->WorldToScreenPoint({x, 0, 0});
    return {screen.x, screen.y};
  }
  host::ui::PointerInput& Finger() { return engine.Service<host::ui::PointerInput>(); }
  void Frames(int count) { engine.RunFrames(count); }
  // Presses over the enemy, holds until the charge selects its lane, releases, and waits for the throw
  // to land: true when the enemy died of it.
  bool ThrowAt(EnemyEntityBase& enemy) {
    const float x = enemy.Transform().Position().x;
    const int lane = static_cast<int>(std::lround((enemy.Transform().Position().z - 10.0f) / 2.0f));
    Finger().QueuePointerDown(0, ScreenOver(x));
    Frames(1);
    for (int held = 0; std::nearbyint(Shooter().AccumulatedPower() - 1.0f) < lane && held < 100; ++held) {
      Finger().QueuePointerMove(0, ScreenOver(x));
      Frames(1);
    }
    Finger().QueuePointerUp(0, ScreenOver(x));
    Frames(1);
    for (int frame = 0; frame < 30 && !enemy.Health()->IsDead(); ++frame) Frames(1);
    Frames(5);  // past the throw's cooldown
    return enemy.Health()->IsDead();
  }

  // Presses and lifts the finger over the centre of a UI element, as a tap on the screen.
  void Tap(const host::ui::RectTransform& element) {
    const auto corners = element.WorldCorners();
    const host::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    Finger().QueuePointerDown(0, centre);
    Frames(1);
    Finger().QueuePointerUp(0, centre);
    Frames(1);
  }

  test::GameEngine game;
  host::Engine& engine = game.engine;
  EnemiesController* roster = nullptr;
  EndGameController* outcome = nullptr;
  PlayerEntity* player = nullptr;
};

}  // namespace battle_test

#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyEntityBase.h"
#include "game/battle/EnemyShooterComponent.h"
#include "game/battle/ILevelEnemySettingsSource.h"
#include "game/battle/PositioningController.h"
#include "game/flow/EndGameController.h"
#include "game/player/PlayerEntity.h"
#include "host/content/SceneFiles.h"
#include "host/content/TypeBuilder.h"
#include "host/platform/Haptics.h"
#include "host/scene/Transform.h"
#include "support/GameEngine.h"

namespace enemy_test {

// Enemy fields for a short start delay and short waits.
inline const std::string kQuick = R"(, "delayOnBegin": 0.5, "delayBetweenActions": [0.2, 0.2])";

// Gives the tests the enemy's run-time state.
class ProbedEnemy : public EnemyEntityBase {
 public:
  using EnemyEntityBase::isMovementWantedBecauseHit;
  using EnemyEntityBase::isStunned;
  using EnemyEntityBase::logicSeq;
  using EnemyEntityBase::throwsToMove;
};

// Counts its throws instead of taking projectiles from a pool; names its object in `interrupts`,
// when given, each time it is interrupted.
class CountingShooter : public EnemyShooterComponent {
 public:
  void ShootAt(host::Vector3) override { ++throws; }
  void Interrupt() override {
    EnemyShooterComponent::Interrupt();
    if (interrupts != nullptr) interrupts->push_back(GameObject().Name());
  }
  int throws = 0;
  std::vector<std::string>* interrupts = nullptr;
};

// The level services the enemies reach: the outcome (wins and defeats, with the roster's count at
// each win) and the level manager's enemy settings (none when `settings` is unset).
class FakeLevel : public EndGameController, public ILevelEnemySettingsSource {
 public:
  void Win() override { winsAt.push_back(static_cast<int>(roster->RegisteredEnemies.size())); }
  void Defeat() override { ++defeats; }
  const LevelEnemySettings* GetCurrentLevelEnemySettings() override { return settings ? &*settings : nullptr; }

  EnemiesController* roster = nullptr;
  std::optional<LevelEnemySettings> settings;
  std::vector<int> winsAt;
  int defeats = 0;

 protected:
  void OnInject(host::DiContainer&) override {}  // needs none of the outcome service's services
  void OnCreate() override {}                      // and reports no level start
};

// One enemy of the level: health 1, a body zone, a "Head" zone child, an "Alive" child that lives
// only while the enemy does, a mover and a counting shooter that never misses. `fields` continues
// the enemy component's JSON object.
inline std::string Enemy(const std::string& name, float x, float z, const std::string& fields = "",
                         bool active = true) {
  return R"({"name": ")" + name + R"(", "$id": ")" + name + R"(", "active": )" + (active ? "true" : "false") +
         R"(, "transform": {"position": [)" + std::to_string(x) + ", 0, " + std::to_string(z) +
         R"(]}, "components": [
      {"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 1},
      {"$type": "HitZone", "healthSystem": {"$ref": ")" +
         name + R"("}},
      {"$type": "EnemyMovementComponent"},
      {"$type": "CountingShooter", "missChance": 0},
      {"$type": "ProbedEnemy", "health": {"$ref": ")" +
         name + R"("}, "shooter": {"$ref": ")" + name + R"("}, "mover": {"$ref": ")" + name +
         R"("}, "headHitzone": {"$ref": ")" + name + R"(Head"}, "disabledOnDeath": [{"$ref": ")" + name +
         R"(Alive"}])" + fields + R"(}],
     "children": [
      {"name": "Head", "$id": ")" +
         name + R"(Head", "components": [{"$type": "HitZone", "healthSystem": {"$ref": ")" + name + R"("}}]},
      {"name": "Alive", "$id": ")" +
         name + R"(Alive"}]})";
}

// A level with the default grid, the player (health 10), the roster and `enemies` (JSON objects
// joined by commas); loaded and first activated, so frame 1 is the frame the enemies start in.
class EnemyLevel {
 public:
  explicit EnemyLevel(const std::string& enemies, const std::string& rosterFields = "",
                      std::optional<LevelEnemySettings> settings = LevelEnemySettings{}) {
    game.Types().Component<ProbedEnemy>("ProbedEnemy").Base<EnemyEntityBase>();
    game.Types().Component<CountingShooter>("CountingShooter").Base<EnemyShooterComponent>();
    host::Scene& kept = engine.Scenes().CreateScene("scenes/Kept");
    host::GameObject& services = kept.CreateGameObject("Services");
    level = &services.AddComponent<FakeLevel>();
    level->settings = std::move(settings);
    game.AppContainer().BindInstance<IEndGameController>(*level);
    game.AppContainer().BindInstance<ILevelEnemySettingsSource>(*level);
    engine.Scenes().DontDestroyOnLoad(services);
    game.AddFile("scenes/Level", R"({"scene": [
      {"name": "Lanes", "components": [{"$type": "EnemyLaneDefiner", "$id": "lanes"}]},
      {"name": "Roster", "components": [{"$type": "EnemiesController", "$id": "roster")" +
                                     rosterFields + R"(}]},
      {"name": "Player", "$id": "player", "components": [
        {"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 10},
        {"$type": "ShooterBase"},
        {"$type": "PlayerEntity", "$id": "entity", "health": {"$ref": "player"}, "shooter": {"$ref": "player"},
         "attackedPoint": {"$ref": "player"}}]},
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [
        {"$ref": "lanes"}, {"$ref": "roster"}, {"$ref": "entity"}]}]},
      {"name": "Grid", "components": [{"$type": "PositioningController"}]})" +
                                     (enemies.empty() ? "" : ", " + enemies) + "]}");
    host::content::RegisterSceneFiles(engine);
    engine.Scenes().LoadSceneAsync("scenes/Level");
    engine.Tick();
    roster = engine.Scenes().FindObjectOfType<EnemiesController>();
    grid = engine.Scenes().FindObjectOfType<PositioningController>();
    player = engine.Scenes().FindObjectOfType<PlayerEntity>();
    if (roster == nullptr || grid == nullptr || player == nullptr) throw std::runtime_error("the level did not load");
    level->roster = roster;
    std::vector<ProbedEnemy*> found;
    engine.Scenes().FindObjectsOfType(found, true);
    for (ProbedEnemy* enemy : found) Watch(*enemy);
    Frames(1);
  }

  ProbedEnemy& EnemyNamed(const std::string& name) {
    std::vector<ProbedEnemy*> found;
    engine.Scenes().FindObjectsOfType(found, true);
    for (ProbedEnemy* enemy : found) {
      if (enemy->GameObject().Name() == name) return *enemy;
    }
    throw std::runtime_error("no enemy " + name);
  }
  HitZone& Body(ProbedEnemy& enemy) { return *enemy.GetComponent<HitZone>(); }
  HitZone& Head(ProbedEnemy& enemy) { return *enemy.GameObject().Child(0).GetComponent<HitZone>(); }
  host::GameObject& Alive(ProbedEnemy& enemy) { return enemy.GameObject().Child(1); }
  void Kill(ProbedEnemy& enemy) { enemy.Health()->TakeDamage(100.0f); }
  // Only the roster reacts: the player's own defeat handling is not under test here.
  void KillPlayer() {
    player->Health()->OnDied.Remove(player, &PlayerEntity::Health_OnDied);
    player->Health()->TakeDamage(100.0f);
  }
  int MediumImpacts() { return engine.Service<host::Haptics>().PlayedCount(host::HapticPattern::MediumImpact); }
  host::Vector2Int HeldBy(const EnemyEntityBase& enemy) const {
    return grid->Reserved().FindIndex([&enemy](const auto& r) { return r.Get() == enemy.Mover(); });
  }
  // Reserves every free cell for a bystander, so no enemy has a free neighbour.
  void FillGrid() {
    const auto& reserved = grid->Reserved();
    for (int lane = 0; lane < reserved.Size().y; ++lane) {
      for (int x = 0; x < reserved.Size().x; ++x) {
        if (reserved[host::Vector2Int{x, lane}].IsPresent()) continue;
        host::GameObject& object = engine.Scenes().FindSceneByPath("scenes/Level")->CreateGameObject("Bystander");
        grid->MoveReservation(object.AddComponent<EnemyMovementComponent>(), {x, lane});
      }
    }
  }

  // Journals what `enemy` does, with the frame it happens in.
  void Watch(ProbedEnemy& enemy) {
    const std::string name = enemy.GameObject().Name();
    auto* shooter = dynamic_cast<CountingShooter*>(enemy.Shooter());
    shooter->OnAttackStarted.Add(this, [this, name] { Note(name + " throws"); });
    enemy.Mover()->OnMoveStart.Add(this, [this, name] { Note(name + " jumps"); });
    enemy.Mover()->OnMovementComplete.Add(this, [this, name] { Note(name + " lands"); });
    enemy.OnStunTaken.Add(this, [this, name] { Note(name + " stunned"); });
    enemy.OnStunEnd.Add(this, [this, name] { Note(name + " stun ends"); });
  }
  void Note(const std::string& what) { journal.push_back(what + " " + std::to_string(frame)); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      engine.Tick();
    }
  }

  test::GameEngine game;
  host::Engine& engine = game.engine;
  FakeLevel* level = nullptr;
  EnemiesController* roster = nullptr;
  PositioningController* grid = nullptr;
  PlayerEntity* player = nullptr;
  std::vector<std::string> journal;
  int frame = 0;
};

}  // namespace enemy_test

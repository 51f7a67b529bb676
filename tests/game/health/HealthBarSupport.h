#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/EnemyTestSupport.h"
#include "game/health/DestructableObject.h"
#include "game/health/EnemyHealthBarsIniter.h"
#include "game/health/HealthSystem.h"
#include "game/health/UnitHealthbar.h"
#include "host/scene/Transform.h"
#include "host/ui/RectTransform.h"
#include "host/content/SceneFiles.h"
#include "support/GameEngine.h"

namespace health_test {

// The content unit health bars need: a bar template (a rectangle whose "Back" image, hidden and
// shown, holds the "Fill" image) and its pool kinds "pool/UnitBar" and "pool/PlayerBar".
inline void AddHealthBarContent(test::MemoryContentEngine& game) {
  game.AddFile("templates/UnitBar", R"({"template": {"name": "UnitBar", "components": [
      {"$type": "host::ui::RectTransform"},
      {"$type": "UnitHealthbar", "slider": {"$ref": "fill"}, "sliderBack": {"$ref": "back"}}],
    "children": [{"name": "Back", "$id": "back", "components": [{"$type": "host::ui::Image"}],
      "children": [{"name": "Fill", "$id": "fill", "components": [{"$type": "host::ui::Image"}]}]}]}})");
  for (const char* kind : {"UnitBar", "PlayerBar"}) {
    game.AddFile(std::string("pool/") + kind, R"({"$type": "Quillworks::ObjectPool::PoolableObjectData",
        "initCount": 2, "prefab": "templates/UnitBar"})");
  }
}

// Scene objects for the bars, to join a scene's list: the pool ("$id" barPool, to be bound by the
// scene's installer), a canvas whose "Bars" rectangle holds the bars, and the initialiser
// ("$id" barsIniter) ticking the objects `listRefs` names (JSON references joined by commas).
inline std::string HealthBarObjects(const std::string& listRefs = "") {
  return R"({"name": "BarPool", "components": [
      {"$type": "Quillworks::ObjectPool::ObjectPoolController", "$id": "barPool"}]},
    {"name": "Canvas", "components": [{"$type": "host::ui::RectTransform"}, {"$type": "host::ui::Canvas"}],
     "children": [{"name": "Bars", "$id": "bars", "components": [{"$type": "host::ui::RectTransform"}]}]},
    {"name": "BarsIniter", "components": [{"$type": "EnemyHealthBarsIniter", "$id": "barsIniter",
      "_healthBarData": "pool/UnitBar", "_playerHealthBarData": "pool/PlayerBar", "parent": {"$ref": "bars"},
      "list": [)" + listRefs + "]}]}";
}

// What a player sees of a unit bar.
inline bool Shown(const UnitHealthbar& bar) { return bar.sliderBack->GameObject().ActiveSelf(); }
inline float Fill(const UnitHealthbar& bar) { return bar.slider->FillAmount(); }
inline host::Vector3 ScreenPosition(const UnitHealthbar& bar) { return bar.Transform().Position(); }

// The bar handed out for a health system.
inline UnitHealthbar& BarOf(const EnemyHealthBarsIniter& initer, const HealthSystemLogic::HealthSystem& health) {
  for (const host::Ref<UnitHealthbar>& bar : initer.Healths()) {
    if (bar && bar->HealthSystem() == &health) return *bar;
  }
  throw std::runtime_error("no bar follows the health of " + health.GameObject().Name());
}

// A loaded and started level whose bars have been handed out: the camera above and behind the
// origin, enemies "Orc" and "Imp" and a prop "Crate" of maximum health 100, the player (health 10, a
// "Head" zone)
// and the bars of HealthBarObjects, ticking the objects `listRefs` names. `extraObjects` (JSON
// objects, each followed by a comma) joins the scene; `prepare` runs before it loads.
class BarLevel {
 public:
  explicit BarLevel(const std::string& extraObjects = "", const std::string& listRefs = "",
                    const std::function<void(test::GameEngine&)>& prepare = {}) {
    if (prepare) prepare(game);
    game.Types().Component<enemy_test::ProbedEnemy>("ProbedEnemy").Base<EnemyEntityBase>();
    game.Types().Component<enemy_test::CountingShooter>("CountingShooter").Base<EnemyShooterComponent>();
    AddHealthBarContent(game);
    host::GameObject& services = engine.Scenes().CreateScene("scenes/Kept").CreateGameObject("Services");
    auto& outcome = services.AddComponent<enemy_test::FakeLevel>();
    game.AppContainer().BindInstance<IEndGameController>(outcome);
    engine.Scenes().DontDestroyOnLoad(services);
    game.AddFile("scenes/Level", R"({"scene": [
      {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 10, -10], "rotation": [45, 0, 0]},
       "components": [{"$type": "host::Camera"}, {"$type": "CameraController"}]},
      {"name": "Lanes", "components": [{"$type": "EnemyLaneDefiner", "$id": "lanes"}]},
      {"name": "Roster", "components": [{"$type": "EnemiesController", "$id": "roster",
        "isAutoActivatesEnemies": false}]},
      {"name": "Player", "$id": "player", "components": [
        {"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 10},
        {"$type": "ShooterBase"},
        {"$type": "PlayerEntity", "$id": "entity", "health": {"$ref": "player"}, "shooter": {"$ref": "player"},
         "attackedPoint": {"$ref": "player"}, "headHitzone": {"$ref": "playerHead"}}],
       "children": [{"name": "Head", "components": [
         {"$type": "HitZone", "$id": "playerHead", "healthSystem": {"$ref": "player"}}]}]},
      {"name": "Crate", "$id": "crate", "transform": {"position": [3, 0, 5]}, "components": [
        {"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 100},
        {"$type": "DestructableObject", "health": {"$ref": "crate"}}]},
      {"name": "Grid", "components": [{"$type": "PositioningController"}]},
      )" + extraObjects + HealthBarObjects(listRefs) + ", " + Sturdy(enemy_test::Enemy("Orc", -2, 12)) + ", " +
                                     Sturdy(enemy_test::Enemy("Imp", 2, 12)) + R"(,
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [
        {"$ref": "lanes"}, {"$ref": "roster"}, {"$ref": "entity"}, {"$ref": "barPool"}]}]}]})");
    host::content::RegisterSceneFiles(engine);
    engine.Scenes().LoadSceneAsync("scenes/Level");
    engine.Tick();  // loads the level and hands out the bars
    engine.Tick();  // the first activation, which initialises them
    initer = engine.Scenes().FindObjectOfType<EnemyHealthBarsIniter>();
    roster = engine.Scenes().FindObjectOfType<EnemiesController>();
    player = engine.Scenes().FindObjectOfType<PlayerEntity>();
    crate = engine.Scenes().FindObjectOfType<DestructableObject>();
    if (initer == nullptr || roster == nullptr || player == nullptr || crate == nullptr) {
      throw std::runtime_error("the level did not load");
    }
  }

  HealthSystemLogic::HealthSystem& HealthOf(const std::string& name) {
    std::vector<HealthSystemLogic::HealthSystem*> found;
    engine.Scenes().FindObjectsOfType(found, true);
    for (auto* health : found) {
      if (health->GameObject().Name() == name) return *health;
    }
    throw std::runtime_error("no health named " + name);
  }
  UnitHealthbar& Bar(const std::string& name) { return BarOf(*initer, HealthOf(name)); }

  test::GameEngine game;
  host::Engine& engine = game.engine;
  EnemyHealthBarsIniter* initer = nullptr;
  EnemiesController* roster = nullptr;
  PlayerEntity* player = nullptr;
  DestructableObject* crate = nullptr;

 private:
  static std::string Sturdy(std::string enemy) {
    const std::string weak = R"("MaxHealth": 1})";
    enemy.replace(enemy.find(weak), weak.size(), R"("MaxHealth": 100})");
    return enemy;
  }
};

}  // namespace health_test

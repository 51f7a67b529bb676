#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "game/flow/EndGameController.h"
#include "game/flow/services/CameraController.h"
#include "game/flow/services/InputManager.h"
#include "game/flow/services/TouchInput.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerEntity.h"
#include "game/player/PlayerShooter.h"
#include "host/content/SceneFiles.h"
#include "host/content/TypeBuilder.h"
#include "host/platform/Haptics.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/PointerInput.h"
#include "host/ui/RectTransform.h"
#include "support/GameEngine.h"
#include "support/PointerHub.h"

namespace player_test {

// Records where each throw was aimed and with which kind, instead of taking projectiles.
class RecordingShooter : public PlayerShooter {
 public:
  void ShootAt(host::Vector3 targetPos) override {
    targets.push_back(targetPos);
    kinds.push_back(CurrentProjData());
  }
  std::vector<host::Vector3> targets;
  std::vector<const ProjectilePoolData*> kinds;
};

// Counts the defeats the player's unit declares.
class CountingEndGame : public EndGameController {
 public:
  void Defeat() override {
    ++defeats;
    heavyImpactsAtDefeat = Engine().Service<host::Haptics>().PlayedCount(host::HapticPattern::HeavyImpact);
  }
  int defeats = 0;
  int heavyImpactsAtDefeat = -1;

 protected:
  void OnInject(host::DiContainer&) override {}  // needs none of the outcome service's services
  void OnCreate() override {}                    // and reports no level start
};

// Scene objects, each followed by a comma: the main camera above and behind the origin, three
// enemy lanes 2 apart from z = 10 ("$id" enemyLanes) and the player's lane of half width 3 at the
// origin ("$id" lane).
inline std::string CameraAndLanes() {
  return R"(
      {"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 10, -10], "rotation": [45, 0, 0]},
       "components": [{"$type": "host::Camera"}, {"$type": "CameraController"}]},
      {"name": "EnemyLanes", "transform": {"position": [0, 0, 10]},
       "components": [{"$type": "EnemyLaneDefiner", "$id": "enemyLanes", "lanesCount": 3, "separation": 2}]},
      {"name": "PlayerLane", "components": [{"$type": "PlayerLaneDefiner", "$id": "lane", "halfWidth": 3}]},)";
}

// A level with the player on a lane of half width 3 at the origin, three enemy lanes 2 apart from
// z = 10, a camera above and behind, and the pointer hub and a defeat counter kept across loads.
// `shooterFields` and `draggableFields` continue those components' JSON objects.
class PlayerRig {
 public:
  explicit PlayerRig(const std::string& shooterFields = "", const std::string& draggableFields = "") {
    game.Types().Component<RecordingShooter>("RecordingShooter").Base<PlayerShooter>();
    game.AddFile("templates/Projectile", R"({"template": {}})");
    for (const char* kind : {"Stone", "Bomb"}) {
      game.AddFile(std::string("pool/") + kind, R"({"$type": "ProjectilePoolData", "prefab": "templates/Projectile"})");
    }
    MakeServices();
    game.AddFile("scenes/Level", R"({"scene": [)" + CameraAndLanes() + R"(
      {"name": "Player", "$id": "player", "transform": {"position": [5, 0, 0]}, "components": [
        {"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 10},
        {"$type": "HitZone", "healthSystem": {"$ref": "player"}},
        {"$type": "RecordingShooter", "CurrentProjData": "pool/Stone", "sourceOfShooting": {"$ref": "hand"})" +
                                     shooterFields + R"(},
        {"$type": "PlayerDraggable", "_dragPoint": {"$ref": "grip"})" +
                                     draggableFields + R"(},
        {"$type": "PlayerEntity", "$id": "entity", "health": {"$ref": "player"}, "shooter": {"$ref": "player"},
         "draggable": {"$ref": "player"}, "attackedPoint": {"$ref": "aim"}}],
       "children": [
        {"name": "Hand", "$id": "hand", "transform": {"position": [0.5, 1, 0]}},
        {"name": "Grip", "$id": "grip", "transform": {"position": [1, 0, 0]}},
        {"name": "Aim", "$id": "aim", "transform": {"position": [0, 1, 0]}},
        {"name": "Head", "$id": "head", "components": [
          {"$type": "HitZone", "incomingDmgMultiplier": 2, "healthSystem": {"$ref": "player"}}]},
        {"name": "Spare", "active": false, "components": [
          {"$type": "HitZone", "healthSystem": {"$ref": "player"}}]}]},
      {"name": "Controller", "components": [{"$type": "PlayerController", "$id": "controller"}]},
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [
        {"$ref": "enemyLanes"}, {"$ref": "lane"}, {"$ref": "entity"}, {"$ref": "controller"}]}]}]})");
    host::content::RegisterSceneFiles(engine);
    engine.Scenes().LoadSceneAsync("scenes/Level");
    engine.Tick();  // loads the level
    engine.Tick();  // its first activation
    player = engine.Scenes().FindObjectOfType<PlayerEntity>();
    if (player == nullptr) throw std::runtime_error("the level did not load");
    shooter = dynamic_cast<RecordingShooter*>(player->Shooter());
    draggable = player->Draggable();
    controller = engine.Scenes().FindObjectOfType<PlayerController>();
  }

  const ProjectilePoolData* Kind(const std::string& name) { return &game.Load<ProjectilePoolData>("pool/" + name); }
  HealthSystemLogic::HealthSystem& Health() { return *player->Health(); }
  HitZone& Body() { return *player->GetComponent<HitZone>(); }
  HitZone& Head() { return *player->GameObject().Child(3).GetComponent<HitZone>(); }
  // Inactive when the unit first activates.
  HitZone& Spare() { return *player->GameObject().Child(4).GetComponent<HitZone>(); }
  host::Transform& Grip() { return player->GameObject().Child(1).Transform(); }
  int HeavyImpacts() { return engine.Service<host::Haptics>().PlayedCount(host::HapticPattern::HeavyImpact); }
  int MinorHaptics() { return engine.Service<host::Haptics>().PlayedCount(host::HapticPattern::LightImpact); }

  // The screen point over a world point of the plane the grip moves in.
  host::Vector2 ScreenOver(float x) {
    const host::Vector3 screen = CameraController::MainCamera()->WorldToScreenPoint({x, 0, Grip().Position().z});
    return {screen.x, screen.y};
  }
  host::ui::PointerInput& Input() { return engine.Service<host::ui::PointerInput>(); }
  void Press(float x) {
    Input().QueuePointerDown(0, ScreenOver(x));
    engine.Tick();
  }
  void Move(float x) {
    Input().QueuePointerMove(0, ScreenOver(x));
    engine.Tick();
  }
  void Release(float x) {
    Input().QueuePointerUp(0, ScreenOver(x));
    engine.Tick();
  }

  test::GameEngine game;
  host::Engine& engine = game.engine;
  CountingEndGame* endGame = nullptr;
  InputManager* hub = nullptr;
  PlayerEntity* player = nullptr;
  RecordingShooter* shooter = nullptr;
  PlayerDraggable* draggable = nullptr;
  PlayerController* controller = nullptr;

 private:
  // The pointer hub over a full-screen touch reader, and the defeat counter, bound for the level.
  void MakeServices() {
    host::Scene& kept = engine.Scenes().CreateScene("scenes/Kept");
    host::GameObject& root = kept.CreateGameObject("Services");
    root.SetActive(false);  // the hub keeps only its main event system from its creation on
    hub = &test::AddPointerHub(root);
    endGame = &root.AddComponent<CountingEndGame>();
    game.AppContainer().BindInstance(*hub);
    game.AppContainer().BindInstance<IEndGameController>(*endGame);
    engine.Scenes().DontDestroyOnLoad(root);
    root.SetActive(true);
  }
};

}  // namespace player_test

#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "game/economy/PlayerResourcesManager.h"
#include "game/economy/ProjectileChangeButton.h"
#include "game/economy/ProjectileResourceData.h"
#include "game/persistence/StrongboxEntity.h"
#include "game/player/CurrentProjectileController.h"
#include "game/player/PlayerTestSupport.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/ui/Sprite.h"
#include "host/ui/Text.h"
#include "support/LevelRig.h"

namespace switch_test {

// The switch button as the battle screen's template has it: a tap control, a scale tween, the
// icon, the count text and the selection marker.
inline constexpr const char* kButtonTemplate = R"({"template": {"name": "SwitchButton", "components": [
    {"$type": "host::ui::Button", "$id": "tap"},
    {"$type": "TweenComponents::ChangeScaleTween", "$id": "grow", "StartScale": [1, 1, 1], "FinishScale": [1.2, 1.2, 1.2],
     "BaseSettings": {"Duration": 0.2}},
    {"$type": "ProjectileChangeButton", "projectileCount": {"$ref": "count"}, "button": {"$ref": "tap"},
     "tween": {"$ref": "grow"}, "selection": {"$ref": "marker"}, "icon": {"$ref": "icon"}}],
  "children": [
    {"name": "Icon", "components": [{"$type": "host::ui::Image", "$id": "icon"}]},
    {"name": "Count", "components": [{"$type": "host::ui::Text", "$id": "count"}]},
    {"name": "Marker", "components": [{"$type": "host::ui::Image", "$id": "marker"}]}]}})";

// The first level of the level rig as a battle: the player, whose shooter records its throws and
// starts on stones (also the default kind), and the selection controller offering bombs, fires
// and boots (resources/Bomb, Fire and Boot, named "bomb", "fire" and "boot") with buttons under
// "Buttons" made from `buttonTemplate`. Start() sets the wallet's persistent amounts, then loads
// the level.
class SwitchRig {
 public:
  explicit SwitchRig(const std::string& buttonTemplate = kButtonTemplate) {
    game.Types().Component<player_test::RecordingShooter>("RecordingShooter").Base<PlayerShooter>();
    game.AddFile("templates/Projectile", R"({"template": {}})");
    game.AddFile("templates/SwitchButton", buttonTemplate);
    game.AddFile("pool/Stone", R"({"$type": "ProjectilePoolData", "prefab": "templates/Projectile"})");
    for (const auto& [kind, resName] :
         {std::pair{"Bomb", "bomb"}, std::pair{"Fire", "fire"}, std::pair{"Boot", "boot"}}) {
      const std::string name(kind);
      game.AddFile("pool/" + name, R"({"$type": "ProjectilePoolData", "prefab": "templates/Projectile"})");
      game.AddFile("resources/" + name, R"({"$type": "ProjectileResourceData", "_nameInternal": ")" +
                                            std::string(resName) + R"(", "linkedData": "pool/)" + name + R"("})");
    }
    game.AddFile("scenes/Level1", R"({"scene": [)" + player_test::CameraAndLanes() + R"(
      {"name": "Finder", "components": [{"$type": "FinderInstaller",
        "classNames": ["LevelManager", "PlayerResourcesManager", "InputManager"]}]},
      {"name": "Player", "$id": "player", "components": [
        {"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 10},
        {"$type": "RecordingShooter", "CurrentProjData": "pool/Stone", "sourceOfShooting": {"$ref": "hand"}},
        {"$type": "PlayerEntity", "$id": "entity", "health": {"$ref": "player"}, "shooter": {"$ref": "player"}}],
       "children": [{"name": "Hand", "$id": "hand"}]},
      {"name": "Buttons", "$id": "buttons"},
      {"name": "Selection", "components": [{"$type": "CurrentProjectileController",
        "data": ["resources/Bomb", "resources/Fire", "resources/Boot"], "contentContainer": {"$ref": "buttons"},
        "buttonPrefab": "templates/SwitchButton", "defaultData": "pool/Stone"}]},
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [
        {"$ref": "enemyLanes"}, {"$ref": "lane"}, {"$ref": "entity"}]}]}]})");
  }

  // The amounts the save holds as the level starts.
  void Start(int bombs, int fires, int boots) {
    const_cast<ProjectileResourceData&>(Resource("Bomb")).SetIcon(&bombIcon);
    rig.LoadStart();
    wallet = rig.wallet;
    wallet->SetValuePers("bomb", bombs);
    wallet->SetValuePers("fire", fires);
    wallet->SetValuePers("boot", boots);
    rig.levels->LoadLevel(0);
    engine.RunFrames(2);
    shooter = dynamic_cast<player_test::RecordingShooter*>(engine.Scenes().FindObjectOfType<PlayerShooter>());
    if (shooter == nullptr) throw std::runtime_error("the battle did not load");
  }

  const ProjectileResourceData& Resource(const std::string& name) {
    return game.Load<ProjectileResourceData>("resources/" + name);
  }
  const ProjectilePoolData* Kind(const std::string& name) { return &game.Load<ProjectilePoolData>("pool/" + name); }

  host::GameObject& Buttons() const {
    host::Scene& scene = *engine.Scenes().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
      if (scene.Root(i).Name() == "Buttons") return scene.Root(i);
    }
    throw std::runtime_error("the battle has no buttons");
  }
  // The spawned button of a resource's internal name, hidden or not.
  ProjectileChangeButton& ButtonOf(const std::string& resName) const {
    host::GameObject& buttons = Buttons();
    for (std::size_t i = 0; i < buttons.ChildCount(); ++i) {
      auto* button = buttons.Child(i).GetComponent<ProjectileChangeButton>();
      if (button != nullptr && button->ProjectileData()->NameInternal() == resName) return *button;
    }
    throw std::runtime_error("no button of " + resName);
  }
  // A tap as the event system makes it.
  void Tap(const std::string& resName) { ButtonOf(resName).Button()->onClick.Raise(); }
  static bool Shown(const ProjectileChangeButton& button) { return button.GameObject().ActiveSelf(); }
  static std::string CountText(const ProjectileChangeButton& button) {
    return button.GameObject().Child(1).GetComponent<host::ui::Text>()->GetText();
  }
  static bool MarkerShown(const ProjectileChangeButton& button) { return button.GameObject().Child(2).ActiveSelf(); }

  // A short charge, the release, and the cooldown after it.
  void StartCharge() {
    shooter->StartAttack();
    engine.RunFrames(2);
  }
  void Release() {
    shooter->Shoot();
    engine.RunFrames(5);
  }
  void Throw() {
    StartCharge();
    Release();
  }

  int Owned(const std::string& resName) const { return wallet->GetValuePers(resName); }
  // What the save record holds; none for a name it never got.
  static std::optional<int> Saved(const std::string& resName) {
    const int* saved = Tallowick::Strongbox::StrongboxEntity::Save().resources.TryGetValue(resName);
    return saved != nullptr ? std::optional<int>(*saved) : std::nullopt;
  }

  test::LevelRig rig;
  test::GameEngine& game = rig.game;
  host::Engine& engine = rig.engine;
  host::ui::Sprite bombIcon{"bomb-icon", {}};
  PlayerResourcesManager* wallet = nullptr;
  player_test::RecordingShooter* shooter = nullptr;
};

}  // namespace switch_test

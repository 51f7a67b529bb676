#pragma once

#include <string>
#include <vector>

#include "game/economy/PlayerResourcesManager.h"
#include "game/flow/LevelManager.h"
#include "host/content/SceneFiles.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/scene/Scene.h"
#include "host/ui/Text.h"
#include "game/persistence/SaveTestSupport.h"
#include "support/GameEngine.h"

namespace test {

// What the level scenes and the tests saw, in order.
struct LevelJournal {
  explicit LevelJournal(host::Engine& /*engine*/) {}
  std::vector<std::string> entries;
};

// Notes, on creation of its level scene, the scene's path and whether the level manager's restart
// flag was up: "scenes/Level1 started" or "scenes/Level1 restarted".
class LevelProbe : public host::Component {
 protected:
  void OnInject(host::DiContainer& container) override { levelManager = container.Resolve<LevelManager>(); }
  void OnCreate() override {
    Engine().Service<LevelJournal>().entries.push_back(GameObject().Scene()->Path() +
                                                       (levelManager->IsRestartingLevel() ? " restarted" : " started"));
  }
  bool TakesFrameSteps() const override { return false; }

 private:
  host::Ref<LevelManager> levelManager;
};

// The start scene and the level scenes as content files in memory. The start scene keeps the level
// manager (listing `listed`, content paths of level assets), the wallet, the input hub and the event
// system on one object kept across loads (`walletFields` continue the wallet's JSON object), and
// starts the saved level through a start loader when asked. Level assets "levels/Level1" to "levels/Level3" name the scenes "scenes/Level1" to
// "scenes/Level3" with a special ammo chance of 10, 20 and 30 and a reward of 5, 10 and 15 coins;
// "scenes/Shop" is a level scene of no level asset. Each level scene reaches the
// kept services through a finder installer and holds a probe, the enemy roster, the level caption
// and the texts of the coins owned and earned ("resources/Coin", internal name "coin").
class LevelRig {
 public:
  explicit LevelRig(const std::vector<std::string>& listed = {"levels/Level1", "levels/Level2", "levels/Level3"},
                    bool withStartLoader = false, const std::string& walletFields = "") {
    game.Types().Component<LevelProbe>("test::LevelProbe");
    game.AddFile("resources/Coin", R"({"$type": "InGameResourceData", "_nameInternal": "coin", "_nameReadable": "Coin"})");
    for (int number = 1; number <= 3; ++number) {
      const std::string name = "Level" + std::to_string(number);
      game.AddFile("levels/" + name, R"({"$type": "LevelData", "gameScene": {"scenePath": "scenes/)" + name +
                                         R"("}, "enemySettings": {"specialAmmoChance": )" +
                                         std::to_string(number * 10) + R"(}, "reward": {"resources": [["resources/Coin", )" +
                                         std::to_string(number * 5) + "]]}}");
      game.AddFile("scenes/" + name, kLevelScene);
    }
    game.AddFile("scenes/Shop", kLevelScene);
    std::string list;
    for (const std::string& level : listed) list += (list.empty() ? "\"" : ", \"") + level + "\"";
    game.AddFile("scenes/Start", R"({"scene": [
      {"name": "Services", "components": [
        {"$type": "KeepAcrossLoads"},
        {"$type": "LevelManager", "$id": "levels", "levelDatas": [)" +
                                     list + R"(]},
        {"$type": "PlayerResourcesManager", "$id": "wallet")" +
                                     walletFields + R"(},
        {"$type": "host::ui::EventSystem", "$id": "events"},
        {"$type": "InputManager", "$id": "input", "mainEventSystem": {"$ref": "events"}}]},
      {"name": "Loader", "active": )" + std::string(withStartLoader ? "true" : "false") +
                                     R"(, "components": [{"$type": "StartLoader"}]},
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [
        {"$ref": "levels"}, {"$ref": "wallet"}, {"$ref": "input"}]}]}]})");
    host::content::RegisterSceneFiles(engine);
  }

  // Loads the start scene; its first activation (and the start loader's load) comes with the next frame.
  void LoadStart() {
    engine.Scenes().LoadSceneAsync("scenes/Start");
    engine.Tick();
    levels = engine.Scenes().FindObjectOfType<LevelManager>();
    wallet = engine.Scenes().FindObjectOfType<PlayerResourcesManager>();
    levels->OnLevelStartPreLoad.Add(this, [this] { Note("preload"); });
    levels->OnLevelStart.Add(this, [this] { Note("level start"); });
  }

  std::string ActivePath() const { return engine.Scenes().ActiveScene()->Path(); }
  // The text of the first object of this name in the active scene.
  std::string TextOf(const std::string& objectName) const {
    host::Scene& scene = *engine.Scenes().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
      if (scene.Root(i).Name() == objectName) return scene.Root(i).GetComponent<host::ui::Text>()->GetText();
    }
    return "no object " + objectName;
  }
  // The save file as written last.
  std::string SaveFile() const { return ReadSaveText(game.dataFolder.Path() / "Prog" / "SData.json"); }
  std::vector<std::string>& Journal() { return engine.Service<LevelJournal>().entries; }
  void Note(const std::string& what) { Journal().push_back(what); }

  GameEngine game;
  host::Engine& engine = game.engine;
  LevelManager* levels = nullptr;
  PlayerResourcesManager* wallet = nullptr;

 private:
  static constexpr const char* kLevelScene = R"({"scene": [
    {"name": "Wiring", "components": [{"$type": "FinderInstaller",
      "classNames": ["LevelManager", "PlayerResourcesManager", "InputManager"]}]},
    {"name": "Probe", "components": [{"$type": "test::LevelProbe"}]},
    {"name": "Roster", "components": [{"$type": "EnemiesController"}]},
    {"name": "Caption", "components": [{"$type": "host::ui::Text"}, {"$type": "UILevelShower"}]},
    {"name": "Coins", "components": [{"$type": "host::ui::Text", "$id": "coins"},
      {"$type": "ResourceFieldText", "resource": "resources/Coin", "textfield": {"$ref": "coins"}}]},
    {"name": "Earned", "components": [{"$type": "host::ui::Text", "$id": "earned"},
      {"$type": "ResourceLocalFieldText", "resource": "resources/Coin", "textfield": {"$ref": "earned"}}]},
    {"name": "Events", "components": [{"$type": "host::ui::EventSystem"}]}]})";
};

}  // namespace test

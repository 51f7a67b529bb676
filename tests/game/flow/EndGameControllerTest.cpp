#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/flow/EndGameController.h"
#include "game/flow/InputManager.h"
#include "game/flow/TouchInput.h"
#include "game/player/PlayerEntity.h"
#include "host/content/SceneFiles.h"
#include "host/content/TypeBuilder.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/RectTransform.h"
#include "support/GameEngine.h"
#include "support/PointerHub.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Journals its interrupts, with whether the player's damage lock was already on.
class LoggingShooter : public ShooterBase {
 public:
  void Interrupt() override {
    ShooterBase::Interrupt();
    Note("shooter");
  }
  void Note(const std::string& what) { log->push_back(what + (player->Health()->CanBeDamaged ? "" : " locked")); }
  std::vector<std::string>* log = nullptr;
  PlayerEntity* player = nullptr;
};

// A level with the player's unit and the outcome service installed, and the pointer hub over a
// full-screen touch reader kept across loads; every interrupt and notification lands in `log`.
class EndGameControllerTest : public ::testing::Test {
 protected:
  EndGameControllerTest() {
    game.Types().Component<LoggingShooter>("LoggingShooter").Base<ShooterBase>();
    MakeHub();
    game.AddFile("scenes/Level", R"({"scene": [
      {"name": "Player", "$id": "player", "components": [
        {"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 10},
        {"$type": "HitZone", "healthSystem": {"$ref": "player"}},
        {"$type": "LoggingShooter"},
        {"$type": "PlayerEntity", "$id": "entity", "health": {"$ref": "player"}, "shooter": {"$ref": "player"}}]},
      {"name": "Outcome", "components": [{"$type": "EndGameController", "$id": "endGame"}]},
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [
        {"$ref": "entity"}, {"$ref": "endGame"}]}]}]})");
    host::content::RegisterSceneFiles(engine);
    engine.Scenes().LoadSceneAsync("scenes/Level");
    engine.Tick();  // loads the level
    engine.Tick();  // its first activation
    endGame = engine.Scenes().FindObjectOfType<EndGameController>();
    PlayerEntity* player = engine.Scenes().FindObjectOfType<PlayerEntity>();
    if (endGame == nullptr || player == nullptr) throw std::runtime_error("the level did not load");
    shooter = dynamic_cast<LoggingShooter*>(player->Shooter());
    shooter->log = &log;
    shooter->player = player;
    health = player->Health();
    hub->OnPointerUp.Add(this, [this](host::Vector2) { shooter->Note("input"); });
    endGame->OnWin.Add(this, [this] { shooter->Note("win"); });
    endGame->OnDefeat.Add(this, [this] { shooter->Note("defeat"); });
  }

  void MakeHub() {
    host::Scene& kept = engine.Scenes().CreateScene("scenes/Kept");
    host::GameObject& root = kept.CreateGameObject("Services");
    root.SetActive(false);  // the hub keeps only its main event system from its creation on
    hub = &test::AddPointerHub(root);
    game.AppContainer().BindInstance(*hub);
    engine.Scenes().DontDestroyOnLoad(root);
    root.SetActive(true);
  }

  test::GameEngine game;
  host::Engine& engine = game.engine;
  InputManager* hub = nullptr;
  EndGameController* endGame = nullptr;
  LoggingShooter* shooter = nullptr;
  HealthSystemLogic::HealthSystem* health = nullptr;
  std::vector<std::string> log;
};

TEST_F(EndGameControllerTest, AWinLocksDamageThenInterruptsTheShooterAndTheInputThenRaisesOnWin) {
  endGame->Win();
  EXPECT_THAT(log, ElementsAre("shooter locked", "input locked", "win locked"));
}

TEST_F(EndGameControllerTest, ADefeatInterruptsTheShooterAndTheInputThenRaisesOnDefeatWithoutTheLock) {
  endGame->Defeat();
  engine.Tick();
  EXPECT_THAT(log, ElementsAre("shooter", "input", "defeat"));
  EXPECT_TRUE(health->CanBeDamaged);
}

TEST_F(EndGameControllerTest, ASecondWinAndADefeatAfterAWinAreIgnored) {
  endGame->Win();
  engine.Tick();
  log.clear();
  endGame->Win();
  endGame->Defeat();
  engine.Tick();
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(EndGameControllerTest, AWinAfterADefeatIsIgnoredAndLeavesDamageOn) {
  endGame->Defeat();
  engine.Tick();
  log.clear();
  endGame->Win();
  engine.Tick();
  EXPECT_THAT(log, IsEmpty());
  EXPECT_TRUE(health->CanBeDamaged);
}

TEST_F(EndGameControllerTest, TheLevelHasEndedBeforeOnWinIsRaised) {
  endGame->OnWin.Add(&log, [this] {
    endGame->Win();
    endGame->Defeat();
  });
  endGame->Win();
  EXPECT_THAT(log, ElementsAre("shooter locked", "input locked", "win locked"));
}

TEST_F(EndGameControllerTest, ThePlayersDeathEndsTheLevelWithADefeat) {
  shooter->GetComponent<HitZone>()->TakeDamage(10.0f);
  engine.Tick();
  EXPECT_TRUE(health->IsDead());
  // The unit interrupts its own shooter before declaring the defeat.
  EXPECT_THAT(log, ElementsAre("shooter", "shooter", "input", "defeat"));
}

TEST_F(EndGameControllerTest, AfterAWinThePlayerNoLongerDiesNorDeclaresADefeat) {
  endGame->Win();
  log.clear();
  shooter->GetComponent<HitZone>()->TakeDamage(10.0f);
  engine.Tick();
  EXPECT_FALSE(health->IsDead());
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace

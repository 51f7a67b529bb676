/*
 * Drives the end of a level through wins, defeats and the player's death, and checks the order in
 * which the consequences arrive. The fixture builds a small level from JSON next to a kept object
 * holding the pointer hub, the level manager and the windows. It then subscribes to the signals
 * involved so that each leaves one entry in a shared log. An entry also records whether the
 * player's damage lock was on at that moment, so comparing the log checks both the sequence and
 * the state. Calls made after the level has ended are expected to add nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/flow/EndGameController.h"
#include "game/flow/LevelManager.h"
#include "game/flow/services/InputManager.h"
#include "game/flow/services/TouchInput.h"
#include "game/persistence/SaveTestSupport.h"
#include "game/player/PlayerEntity.h"
#include "game/uikit/windows/WindowsController.h"
#include "host/content/SceneFiles.h"
#include "host/content/TypeBuilder.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/RectTransform.h"
#include "support/GameEngine.h"
#include "support/PointerHub.h"

namespace {

using Quillworks::UserInterfaceManager::Window;
using Quillworks::UserInterfaceManager::WindowData;
using Quillworks::UserInterfaceManager::WindowsController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Journals its interrupts, with whether the player's damage lock was already on.
class LoggingShooter : public ShooterBase {
 public:
  void Interrupt() override {
    ShooterBase::Interrupt();
    Note("shooter");
  }
  // The suffix reflects the lock at the time of the call: the same interrupt reads "shooter" while
  // damage is allowed and "shooter locked" once CanBeDamaged is false. Both pointers below must be
  // set before the first note, as they are used unchecked.
  void Note(const std::string& what) { log->push_back(what + (player->Health()->CanBeDamaged ? "" : " locked")); }
  std::vector<std::string>* log = nullptr;
  PlayerEntity* player = nullptr;
};

// A level with the player's unit and the outcome service installed, and the pointer hub over a
// full-screen touch reader kept across loads; every interrupt and notification lands in `log`.
class EndGameControllerTest : public ::testing::Test {
 protected:
  // The order matters: the scene names LoggingShooter by its type, so that type is registered
  // before the load, and the kept services are bound before the level's objects exist.
  EndGameControllerTest() {
    game.Types().Component<LoggingShooter>("LoggingShooter").Base<ShooterBase>();
    MakeHub();
    game.AddFile("scenes/Level", R"({"scene": [
      {"name": "Player", "$id": "player", "components": [
        {"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 10},
        {"$type": "HitZone", "healthSystem": {"$ref": "player"}},
        {"$type": "LoggingShooter"},
        {"$type": "PlayerEntity", "$id": "entity", "health": {"$ref": "player"}, "shooter": {"$ref": "player"}}]},
      {"name": "Outcome", "components": [{"$type": "EndGameController", "$id": "endGame",
        "winWindow": "windows/Win", "defeatWindow": "windows/Defeat"}]},
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [
        {"$ref": "entity"}, {"$ref": "endGame"}]}]}]})");
    host::content::RegisterSceneFiles(engine);
    engine.Scenes().LoadSceneAsync("scenes/Level");
    engine.Tick();  // loads the level
    engine.Tick();  // its first activation
    endGame = engine.Scenes().FindObjectOfType<EndGameController>();
    PlayerEntity* player = engine.Scenes().FindObjectOfType<PlayerEntity>();
    // Fatal gtest assertions cannot be used in a constructor, so a level that failed to load is
    // reported by throwing.
    if (endGame == nullptr || player == nullptr) throw std::runtime_error("the level did not load");
    shooter = dynamic_cast<LoggingShooter*>(player->Shooter());
    shooter->log = &log;
    shooter->player = player;
    health = player->Health();
    // All the listeners below write through the shooter's Note, which gives their entries the same
    // lock suffix as the interrupts. They are added after the load, so window openings during the
    // load are not logged.
    hub->OnPointerUp.Add(this, [this](host::Vector2) { shooter->Note("input"); });
    windows->OnWindowOpened.Add(this,
                                [this](Window& window) { shooter->Note("window " + window.GameObject().Name()); });
    // This listener is added before any that a test adds to OnWin, so "win" stands in the log
    // ahead of what those note.
    endGame->OnWin.Add(this, [this] { shooter->Note("win"); });
    endGame->OnDefeat.Add(this, [this] { shooter->Note("defeat"); });
  }

  // The pointer hub, the level manager and a window manager of the two result windows, kept
  // across loads.
  void MakeHub() {
    game.AddFile("templates/Canvas",
                 R"({"template": {"name": "Canvas", "components": [{"$type": "host::ui::Canvas"}]}})");
    game.AddFile("templates/Result",
                 R"({"template": {"components": [{"$type": "Quillworks::UserInterfaceManager::Window"}]}})");
    // Each pass writes one window's data; for "Win" it is the file windows/Win with the id "Win".
    // These are the paths the level's winWindow and defeatWindow name.
    for (const char* id : {"Win", "Defeat"}) {
      game.AddFile(std::string("windows/") + id,
                   R"({"$type": "Quillworks::UserInterfaceManager::WindowData", "id": ")" + std::string(id) +
                       R"(", "windowPrefab": "templates/Result"})");
    }
    host::Scene& kept = engine.Scenes().CreateScene("scenes/Kept");
    host::GameObject& root = kept.CreateGameObject("Services");
    root.SetActive(false);  // the hub keeps only its main event system from its creation on
    hub = &test::AddPointerHub(root);
    levels = &root.AddComponent<LevelManager>();
    windows = &root.AddComponent<WindowsController>();
    // The canvas and the window list are filled in before the injection and before the object is
    // activated, so the controller never runs without them.
    windows->canvas = &game.Load<host::Template>("templates/Canvas");
    windows->windowsData = {&game.Load<WindowData>("windows/Win"), &game.Load<WindowData>("windows/Defeat")};
    game.AppContainer().Inject(*windows);
    game.AppContainer().BindInstance(*hub);
    game.AppContainer().BindInstance(*levels);
    game.AppContainer().BindInstance(*windows);
    // The level is loaded, and in one test reloaded, after this point; without this call the
    // services would not be kept through those loads.
    engine.Scenes().DontDestroyOnLoad(root);
    // Activation comes last, when the fields are set and the three services are bound.
    root.SetActive(true);
  }

  test::GameEngine game;
  // A reference into `game`, which therefore has to be declared above it, as members are
  // initialised in the order of their declaration.
  host::Engine& engine = game.engine;
  InputManager* hub = nullptr;
  LevelManager* levels = nullptr;
  WindowsController* windows = nullptr;
  EndGameController* endGame = nullptr;
  LoggingShooter* shooter = nullptr;
  HealthSystemLogic::HealthSystem* health = nullptr;
  std::vector<std::string> log;
};

TEST_F(EndGameControllerTest, AWinLocksFreezesOpensTheWinWindowReportsNotifiesAndThenAdvancesTheLevel) {
  // Runs inside Win(), after the fixture's own listener. It captures what is already done at that
  // moment: the completion is in the analytics file, while the level number is still 0.
  endGame->OnWin.Add(&log, [this] {
    shooter->Note("index " + std::to_string(levels->GetCurrentLevelNumber()));
    shooter->Note(test::ReadFile(game.dataFolder.Path() / "analytics" / "events.jsonl"));
  });

  endGame->Win();

  // The last entry is the whole analytics file as one string. It ends with its own newline, so the
  // suffix that Note appends appears as "\n locked".
  EXPECT_THAT(log, ElementsAre("shooter locked", "input locked", "window Win locked", "win locked", "index 0 locked",
                               "{\"status\":\"start\",\"name\":\"Level001\"}\n"
                               "{\"status\":\"complete\",\"name\":\"Level001\"}\n locked"));
  EXPECT_EQ(levels->GetCurrentLevelNumber(), 1) << "advanced last";
}

TEST_F(EndGameControllerTest, ADefeatInterruptsTheShooterAndTheInputThenRaisesOnDefeatWithoutTheLock) {
  endGame->Defeat();
  engine.Tick();
  // The same order as for a win, but with no suffix on any entry, because a defeat leaves damage
  // allowed.
  EXPECT_THAT(log, ElementsAre("shooter", "input", "window Defeat", "defeat"));
  EXPECT_TRUE(health->CanBeDamaged);
  EXPECT_EQ(levels->GetCurrentLevelNumber(), 0);
  EXPECT_NE(test::ReadFile(game.dataFolder.Path() / "analytics" / "events.jsonl")
                .find(R"({"status":"fail","name":"Level001"})"),
            std::string::npos);
}

TEST_F(EndGameControllerTest, ASecondWinAndADefeatAfterAWinAreIgnored) {
  endGame->Win();
  engine.Tick();
  // Clearing the log drops the entries of the first win, so whatever is found afterwards can come
  // only from the two later calls.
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
  // A win would have turned damage off, so this shows that the ignored call did not get as far as
  // the lock.
  EXPECT_TRUE(health->CanBeDamaged);
}

TEST_F(EndGameControllerTest, TheLevelHasEndedBeforeOnWinIsRaised) {
  // Ends the level again from within the event itself. If the level counted as ended only after
  // OnWin was raised, the inner Win would raise it again and re-enter this listener; the four
  // entries expected below show that neither call did anything.
  endGame->OnWin.Add(&log, [this] {
    endGame->Win();
    endGame->Defeat();
  });
  endGame->Win();
  EXPECT_THAT(log, ElementsAre("shooter locked", "input locked", "window Win locked", "win locked"));
}

TEST_F(EndGameControllerTest, TheLevelsStartIsReportedOnCreationAndARestartByThePlayerIsLoggedInstead) {
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Info,
                                "<color=#2AEC3A>Analytics:</color> Sending Level001 STARTED. Attempts count:1."));
  // True marks the restart as the player's own. The reload needs frames to happen, hence the three
  // that follow, and the report then carries an attempts count of 2 where the first start had 1.
  levels->RestartLevel(true);
  engine.RunFrames(3);
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Info,
                                "<color=#2AEC3A>Analytics:</color> Sending Level001 RESTARTED. Attempts count:2."));
}

TEST_F(EndGameControllerTest, ThePlayersDeathEndsTheLevelWithADefeat) {
  // The level gives the player a MaxHealth of 10, so this single hit of 10 is just enough to kill.
  shooter->GetComponent<HitZone>()->TakeDamage(10.0f);
  engine.Tick();
  EXPECT_TRUE(health->IsDead());
  // The unit interrupts its own shooter before declaring the defeat.
  EXPECT_THAT(log, ElementsAre("shooter", "shooter", "input", "window Defeat", "defeat"));
}

TEST_F(EndGameControllerTest, AfterAWinThePlayerNoLongerDiesNorDeclaresADefeat) {
  endGame->Win();
  log.clear();
  // The same hit that kills in the test above. Here the lock from the win is still on, so the
  // health stays above zero and nothing is logged.
  shooter->GetComponent<HitZone>()->TakeDamage(10.0f);
  engine.Tick();
  EXPECT_FALSE(health->IsDead());
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace

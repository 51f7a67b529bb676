/*
 * Plays whole levels of a small battle project from the outside, by throwing at enemies, damaging
 * the player and tapping window buttons. Results are read where a player or the disk would show
 * them: window texts, the wallet, the save file, the analytics file and the log. A win should pay,
 * advance the saved level and offer the next one; a defeat should pay less and offer a retry of
 * the same level. Button taps start a scene load, so each is followed by a wait before anything in
 * the new level is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/battle/BattleTestSupport.h"
#include "game/economy/PlayerResourcesManager.h"
#include "game/persistence/SaveTestSupport.h"
#include "host/ui/Text.h"

namespace {

using battle_test::Battle;
using Quillworks::UserInterfaceManager::Window;
using ::testing::ElementsAre;

// The start scene and two levels of tests/data/battle, played from a fresh save: "Battle" (three
// enemies, 10 coins) and then "Duel" (one enemy, 1 coin).
class LevelFlowIntegrationTest : public ::testing::Test {
 protected:
  LevelFlowIntegrationTest() : battle(nullptr) {}
  // The same project with some files replaced first.
  explicit LevelFlowIntegrationTest(const std::function<void(host::content::MemorySource&)>& replace)
      : battle(replace) {}

  std::string ActiveScene() { return battle.engine.Scenes().ActiveScene()->Path(); }
  Window* CurrentWindow() { return battle.Windows().CurrentWindow(); }
  // The text of the named object inside the current window.
  std::string TextIn(const std::string& name) {
    std::vector<host::ui::Text*> texts;
    CurrentWindow()->GameObject().GetComponentsInChildren(texts);
    for (host::ui::Text* text : texts) {
      if (text->GameObject().Name() == name) return text->GetText();
    }
    // A missing text is returned as a message, so that the comparison in the test fails and shows
    // which name was not found.
    return "no text " + name;
  }
  host::ui::RectTransform& ButtonIn(const std::string& name) {
    std::vector<host::ui::RectTransform*> rects;
    // A window must be open when this is called. The search covers everything below it, and the
    // first rectangle with the name is used.
    CurrentWindow()->GameObject().GetComponentsInChildren(rects);
    for (host::ui::RectTransform* rect : rects) {
      if (rect->GameObject().Name() == name) return *rect;
    }
    // A reference has no empty value to return, so a missing button ends the test with an
    // exception.
    throw std::runtime_error("no button " + name);
  }
  nlohmann::json SaveFile() {
    return nlohmann::json::parse(test::ReadSaveText(battle.game.dataFolder.Path() / "Prog" / "SData.json"));
  }
  std::vector<std::string> AnalyticsLines() {
    std::vector<std::string> lines;
    std::string text = test::ReadFile(battle.game.dataFolder.Path() / "analytics" / "events.jsonl");
    // Only text closed by a newline counts as a line: "a\nb" yields just "a", so a half-written
    // last event would be left out.
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      lines.push_back(text.substr(start, end - start));
    }
    return lines;
  }
  int Coins() { return battle.engine.Scenes().FindObjectOfType<PlayerResourcesManager>()->GetValuePers("coin"); }
  void WinTheLevel() {
    // One throw has to bring down each enemy. A failed ASSERT returns from this helper only, so
    // the calling test goes on and its own checks fail as well.
    for (EnemyEntityBase* enemy : battle.Enemies()) ASSERT_TRUE(battle.ThrowAt(*enemy));
    battle.Frames(10);  // the win window fades in
  }

  Battle battle;
};

TEST_F(LevelFlowIntegrationTest, AWinPaysAdvancesOpensTheWinWindowReportsAndTheNextButtonLoadsTheNextLevel) {
  EXPECT_EQ(ActiveScene(), "scenes/Battle");
  EXPECT_EQ(TextIn("Caption"), "Level 1");

  WinTheLevel();

  EXPECT_EQ(CurrentWindow()->GameObject().Name(), "Win");
  EXPECT_EQ(Coins(), 10);
  const nlohmann::json save = SaveFile();
  // The index counts from 0, so 1 is the second level. It is already saved here, before the button
  // is tapped.
  EXPECT_EQ(save["LevelData"]["LevelIndex"], 1);
  // The resources are searched as text, which keeps the check independent of how the entries are
  // nested in the save.
  EXPECT_NE(save["resources"].dump().find("\"coin\""), std::string::npos) << save.dump();
  EXPECT_NE(save["resources"].dump().find("10"), std::string::npos) << save.dump();
  EXPECT_THAT(AnalyticsLines(), ElementsAre(R"({"status":"start","name":"Level001"})",
                                            R"({"status":"complete","name":"Level001"})"));

  battle.Tap(ButtonIn("Next Level"));
  battle.WaitForLevel();

  EXPECT_EQ(ActiveScene(), "scenes/Duel");
  EXPECT_EQ(TextIn("Caption"), "Level 2");
  // The coins of the first level have been carried into the second.
  EXPECT_EQ(TextIn("Coins"), "10");
  EXPECT_EQ(battle.Enemies().size(), 1u);
  EXPECT_EQ(AnalyticsLines().back(), R"({"status":"start","name":"Level002"})");
}

TEST_F(LevelFlowIntegrationTest, ADefeatOpensTheDefeatWindowPaysTheReducedRewardAndRetryRestartsTheLevel) {
  battle.player->Health()->TakeDamage(1000.0f);
  battle.Frames(10);

  EXPECT_EQ(CurrentWindow()->GameObject().Name(), "Defeat");
  EXPECT_EQ(Coins(), 3) << "10 times 0.25, rounded up";
  // A defeat leaves the saved level where it was, which is why the retry below comes back to the
  // same scene.
  EXPECT_EQ(SaveFile()["LevelData"]["LevelIndex"], 0);
  EXPECT_EQ(AnalyticsLines().back(), R"({"status":"fail","name":"Level001"})");
  EXPECT_TRUE(battle.game.log.Contains(host::LogLevel::Info,
                                  "<color=#2AEC3A>Analytics:</color> Sending Level001 FAILED. Attempts count:1."));

  battle.Tap(ButtonIn("Retry"));
  battle.WaitForLevel();

  EXPECT_EQ(ActiveScene(), "scenes/Battle");
  EXPECT_EQ(battle.Enemies().size(), 3u);
  EXPECT_EQ(AnalyticsLines().back(), R"({"status":"start","name":"Level001"})");
  // The retry is sent as an ordinary start, and only the logged attempts count, now 2, tells it
  // from the first one.
  EXPECT_TRUE(battle.game.log.Contains(host::LogLevel::Info,
                                  "<color=#2AEC3A>Analytics:</color> Sending Level001 STARTED. Attempts count:2."));
}

// Whether the defeat window's restart button counts as the player's own restart.
struct RetryCase {
  const char* name;
  bool isUsersWill;
  const char* reportAfterRetry;
};

class RetryButtonTest : public LevelFlowIntegrationTest, public ::testing::WithParamInterface<RetryCase> {
 protected:
  // Rewrites the defeat window's template before the battle is built, so that its button becomes,
  // for example, "$type": "Restart", "isUsersWill": true. If the template lacked the expected
  // text, replace would throw on the npos from find.
  RetryButtonTest()
      : LevelFlowIntegrationTest([](host::content::MemorySource& files) {
          std::string window = *files.Read("templates/DefeatWindow.json");
          const std::string button = R"("$type": "Restart")";
          window.replace(window.find(button), button.size(),
                         button + R"(, "isUsersWill": )" + (GetParam().isUsersWill ? "true" : "false"));
          files.Set("templates/DefeatWindow.json", window);
        }) {}
};

TEST_P(RetryButtonTest, TheReloadedLevelReportsARestartOnlyForThePlayersOwnRestart) {
  battle.player->Health()->TakeDamage(1000.0f);
  battle.Frames(10);
  // Counted after the defeat, which adds a fail event of its own; any growth from here on comes
  // from the restart.
  const std::size_t eventsBefore = AnalyticsLines().size();

  battle.Tap(ButtonIn("Retry"));
  battle.WaitForLevel();

  EXPECT_EQ(ActiveScene(), "scenes/Battle");
  EXPECT_TRUE(battle.game.log.Contains(host::LogLevel::Info, GetParam().reportAfterRetry));
  const bool startSent = AnalyticsLines().size() > eventsBefore;
  EXPECT_EQ(startSent, !GetParam().isUsersWill) << "a restart is logged but not sent";
  // The restart mark must be gone once the level has reloaded, or a later load could be taken for
  // a restart too.
  EXPECT_FALSE(battle.engine.Scenes().FindObjectOfType<LevelManager>()->IsRestartingLevel());
}

// After the same defeat, the plain retry is logged as a start with a count of 2, and the player's
// own restart as a restart with a count of 3.
INSTANTIATE_TEST_SUITE_P(
    Buttons, RetryButtonTest,
    ::testing::Values(
        RetryCase{"ARetry", false, "<color=#2AEC3A>Analytics:</color> Sending Level001 STARTED. Attempts count:2."},
        RetryCase{"ThePlayersOwnRestart", true,
                  "<color=#2AEC3A>Analytics:</color> Sending Level001 RESTARTED. Attempts count:3."}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace

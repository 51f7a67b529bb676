/*
 * Checks how a saved or requested index becomes a loaded scene, and which events a load raises on
 * the way. A test asks the level manager for a load, runs frames, then compares the rig's journal
 * of strings with the expected order: "preload", the scene name with "started" or "restarted",
 * "level start". A load is spread over frames, so the engine has to tick before the journal or the
 * active scene tells anything; a plain load needs two ticks. The shared fixture stops at the start
 * scene, and the ones derived from it add parameters or empty the level list. The saved index
 * lives in the save behind StrongboxEntity::Save(), apart from the active scene, and several tests
 * set the two at odds to tell which one a method follows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/EnemiesController.h"
#include "game/flow/UILevelShower.h"
#include "game/persistence/StrongboxEntity.h"
#include "host/ui/EventSystem.h"
#include "support/LevelRig.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Tallowick::Strongbox::StrongboxEntity;

// The chance differs between the two levels used (10 and 20), so settings taken from the wrong
// level fail the test.
struct StartCase {
  int savedIndex;
  std::string scene;
  std::string caption;
  float specialAmmoChance;
};

class LevelStartUpTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(LevelStartUpTest, TheSavedIndexPicksTheLevelModuloTheListAndTheCaptionShowsItPlusOne) {
  // The second argument asks for the start scene with its loader; the fixture further down leaves
  // it out.
  test::LevelRig rig({"levels/Level1", "levels/Level2", "levels/Level3"}, true);
  // The index has to be in the save before the start scene loads, since its loader picks the level
  // from it.
  StrongboxEntity::Save().LevelData.LevelIndex = GetParam().savedIndex;
  rig.LoadStart();

  rig.engine.Tick();  // the start loader asks for the level, which loads at the end of the frame
  EXPECT_THAT(rig.Journal(), ElementsAre("preload", GetParam().scene + " started"));
  rig.engine.Tick();  // the load routine sees it done
  EXPECT_THAT(rig.Journal(), ElementsAre("preload", GetParam().scene + " started", "level start"));

  EXPECT_EQ(rig.ActivePath(), GetParam().scene);
  EXPECT_EQ(rig.TextOf("Caption"), GetParam().caption);
  auto* roster = rig.engine.Scenes().FindObjectOfType<EnemiesController>();
  EXPECT_EQ(roster->EnemySettings().specialAmmoChance, GetParam().specialAmmoChance)
      << "the roster reads the level's enemy settings from the kept level manager";
  std::vector<host::ui::EventSystem*> eventSystems;
  rig.engine.Scenes().FindObjectsOfType(eventSystems);
  EXPECT_EQ(eventSystems.size(), 1u) << "the kept input hub keeps only its own event system";
  EXPECT_EQ(rig.game.log.Count(host::LogLevel::Error), 0);
}

// Index 7 with three levels gives 7 % 3 = 1, the second level, while the caption counts on without
// wrapping: 7 + 1 = 8.
INSTANTIATE_TEST_SUITE_P(SavedIndex, LevelStartUpTest,
                         ::testing::Values(StartCase{0, "scenes/Level1", "Level 1", 10.0f},
                                           StartCase{7, "scenes/Level2", "Level 8", 20.0f}),
                         [](const auto& param) { return "Index" + std::to_string(param.param.savedIndex); });

// A start scene without its loader, so that each test asks for the loads itself.
class LevelManagerTest : public ::testing::Test {
 protected:
  explicit LevelManagerTest(std::vector<std::string> levels = {"levels/Level1", "levels/Level2", "levels/Level3"})
      : rig(levels) {
    rig.LoadStart();
  }
  // Asks for a load and runs until it has raised its level start.
  void Load(const std::string& levelAsset) {
    // The first frame loads the scene and the second raises the level start; after a single frame
    // a caller would still be in the middle of the load.
    rig.levels->LoadLevel(IndexOf(levelAsset));
    rig.engine.RunFrames(2);
  }
  // Throws on an unlisted path. A result of -1 would hide a misspelt name, because LoadLevel takes
  // a negative number as the first level.
  int IndexOf(const std::string& levelAsset) {
    for (std::size_t i = 0; i < rig.levels->levelDatas.size(); ++i) {
      if (rig.levels->levelDatas[i]->Path() == levelAsset) return static_cast<int>(i);
    }
    throw std::invalid_argument(levelAsset);
  }
  // Goes straight to the engine instead of the level manager, so it can also load scenes outside
  // the level list, such as the shop. One tick is enough, as no level start is awaited.
  void LoadScene(const std::string& path) {
    rig.engine.Scenes().LoadSceneAsync(path);
    rig.engine.Tick();
  }

  test::LevelRig rig;
};

struct ChoiceCase {
  int number;
  std::string scene;
};

class LevelChoiceTest : public LevelManagerTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LevelChoiceTest, LoadLevelTakesTheFirstForNegativesAndWrapsTheRest) {
  rig.levels->LoadLevel(GetParam().number);
  rig.engine.RunFrames(2);

  EXPECT_EQ(rig.ActivePath(), GetParam().scene);
}

// Negatives do not wrap: -5 gives the first level, not one counted from the end. From 0 up the
// remainder decides: 7 % 3 = 1 is the second level and 12 % 3 = 0 the first again.
INSTANTIATE_TEST_SUITE_P(OfThreeLevels, LevelChoiceTest,
                         ::testing::Values(ChoiceCase{-1, "scenes/Level1"}, ChoiceCase{-5, "scenes/Level1"},
                                           ChoiceCase{0, "scenes/Level1"}, ChoiceCase{2, "scenes/Level3"},
                                           ChoiceCase{7, "scenes/Level2"}, ChoiceCase{12, "scenes/Level1"}),
                         [](const auto& param) {
                           const int n = param.param.number;
                           // GoogleTest allows no minus sign in a test name, so -5 becomes
                           // "Minus5".
                           return (n < 0 ? "Minus" : "") + std::to_string(n < 0 ? -n : n);
                         });

struct NextCase {
  std::string from;
  std::string next;
};

class NextLevelTest : public LevelManagerTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextLevelTest, LoadNextLevelGoesByTheActiveSceneAndWraps) {
  LoadScene(GetParam().from);
  StrongboxEntity::Save().LevelData.LevelIndex = 1;  // the saved index plays no part

  rig.levels->LoadNextLevel();
  rig.engine.RunFrames(2);

  EXPECT_EQ(rig.ActivePath(), GetParam().next);
}

// After the third level, at index 2, comes 3 % 3 = 0, the first. The shop is not in the list and
// leads to the first level too. The substr(7) drops "scenes/" to leave a valid test name.
INSTANTIATE_TEST_SUITE_P(FromScenes, NextLevelTest,
                         ::testing::Values(NextCase{"scenes/Level1", "scenes/Level2"},
                                           NextCase{"scenes/Level3", "scenes/Level1"},
                                           NextCase{"scenes/Shop", "scenes/Level1"}),
                         [](const auto& param) { return param.param.from.substr(7); });

TEST_F(LevelManagerTest, TheLevelDataIsThatOfTheActiveSceneWithItsRewardAndNoneOutsideTheList) {
  Load("levels/Level2");
  EXPECT_EQ(rig.levels->GetCurrentSceneNumber(), 1);
  EXPECT_EQ(rig.levels->GetCurrentLevelData(), rig.levels->levelDatas[1]);
  const LevelReward& reward = rig.levels->GetCurrentLevelData()->reward;
  EXPECT_EQ(reward.defeatMultiplier, 0.25f);
  // The reward is keyed by the resource's address, so this relies on a second Load of the coin
  // giving the same object the level refers to.
  EXPECT_EQ(*reward.resources.TryGetValue(&rig.game.Load<InGameResourceData>("resources/Coin")), 10);

  LoadScene("scenes/Shop");
  EXPECT_EQ(rig.levels->GetCurrentSceneNumber(), -1);
  EXPECT_EQ(rig.levels->GetCurrentLevelData(), nullptr);
  EXPECT_EQ(rig.levels->GetCurrentLevelEnemySettings(), nullptr);
  EXPECT_THAT(rig.game.log.Entries().back().text, HasSubstr("Add LevelData for scene")) << "the roster reports it";
}

TEST_F(LevelManagerTest, AManualRestartRaisesTheFlagUntilTheReloadedLevelIsReady) {
  Load("levels/Level1");
  // Drops the events of the load above, so that the journal holds those of the two restarts alone.
  rig.Journal().clear();

  rig.levels->RestartLevel(true);
  // The flag is up as soon as the call returns, before a frame has run, and comes down with the
  // level start two frames later.
  EXPECT_TRUE(rig.levels->IsRestartingLevel());
  rig.engine.RunFrames(2);
  EXPECT_FALSE(rig.levels->IsRestartingLevel());
  // With false the same reload counts as an ordinary start: the scene reports "started", not
  // "restarted".
  rig.levels->RestartLevel(false);
  rig.engine.RunFrames(2);

  EXPECT_THAT(rig.Journal(), ElementsAre("preload", "scenes/Level1 restarted", "level start", "preload",
                                         "scenes/Level1 started", "level start"));
  EXPECT_EQ(rig.levels->OnLevelStart.Count(), 1) << "only the test's own handler is left";
}

TEST_F(LevelManagerTest, TwoManualRestartsInARowLeaveTheFlagDownAndNoHandlerBehind) {
  Load("levels/Level2");
  rig.Journal().clear();

  rig.levels->RestartLevel(true);
  // Asked for before a frame has run, so both loads are under way together and their events come
  // in pairs instead of one load after the other.
  rig.levels->RestartLevel(true);
  // One handler is the test's own and each manual restart has added one more. They must be gone
  // after the level start, or every restart would leave another behind.
  EXPECT_EQ(rig.levels->OnLevelStart.Count(), 3);
  rig.engine.RunFrames(2);

  EXPECT_FALSE(rig.levels->IsRestartingLevel());
  EXPECT_EQ(rig.levels->OnLevelStart.Count(), 1);
  EXPECT_THAT(rig.Journal(), ElementsAre("preload", "preload", "scenes/Level2 restarted", "scenes/Level2 restarted",
                                         "level start", "level start"));
}

TEST_F(LevelManagerTest, AReloadUnloadsTheActiveSceneFirstUnlessItIsTheOnlyOne) {
  Load("levels/Level1");
  rig.Journal().clear();
  rig.levels->RestartLevel(false);
  rig.engine.Tick();
  EXPECT_THAT(rig.Journal(), ElementsAre("preload", "scenes/Level1 started"))
      << "the only loaded scene: loaded in the first frame";
  rig.engine.Tick();

  // A second scene beside the level lets the active one be unloaded first, which costs the reload
  // one more frame than before.
  rig.engine.Scenes().LoadSceneAsync("scenes/Shop", host::LoadSceneMode::Additive);
  rig.engine.Tick();
  rig.Journal().clear();
  rig.levels->RestartLevel(false);
  rig.engine.Tick();
  EXPECT_THAT(rig.Journal(), ElementsAre("preload")) << "the first frame unloads the active scene";
  EXPECT_EQ(rig.engine.Scenes().FindSceneByPath("scenes/Level1"), nullptr);
  // One frame for the load and one for the level start; with the unloading frame above, this
  // reload takes three.
  rig.engine.RunFrames(2);
  EXPECT_THAT(rig.Journal(), ElementsAre("preload", "scenes/Level1 started", "level start"));
  EXPECT_EQ(rig.engine.Scenes().SceneCount(), 1u) << "the load replaced every scene";
}

TEST_F(LevelManagerTest, AnUnknownScenePathEndsTheLoadWithAnErrorAndNoLevelStart) {
  // A level file naming no scene is refused when it is read, so this level is made here.
  LevelData missing;
  missing.gameScene.scenePath = "scenes/Missing";
  rig.levels->levelDatas.push_back(&missing);
  rig.Journal().clear();

  // Index 3 is the level just appended: with four in the list 3 % 4 is 3, where three levels would
  // have wrapped it to 0.
  rig.levels->LoadLevel(3);
  // One frame more than a good load needs, so a late level start would still reach the journal.
  rig.engine.RunFrames(3);

  EXPECT_THAT(rig.Journal(), ElementsAre("preload"));
  ASSERT_EQ(rig.game.log.Count(host::LogLevel::Error), 1);
  EXPECT_THAT(rig.game.log.Entries().back().text, HasSubstr("scenes/Missing"));
  EXPECT_EQ(rig.ActivePath(), "scenes/Start");
}

TEST_F(LevelManagerTest, ASceneThatFailsToBuildEndsTheLoadWithAnErrorAndNoLevelStart) {
  rig.game.AddFile("scenes/Broken", R"({"scene": [{"name": "Odd", "components": [{"$type": "NoSuchComponent"}]}]})");
  rig.game.AddFile("levels/Broken", R"({"$type": "LevelData", "gameScene": {"scenePath": "scenes/Broken"}})");
  // Registered before the load, so that the path is found and the failure comes from building the
  // scene, not from looking it up.
  host::content::RegisterSceneFiles(rig.engine);
  rig.levels->levelDatas.push_back(&rig.game.Load<LevelData>("levels/Broken"));
  rig.Journal().clear();

  rig.levels->LoadLevel(3);
  rig.engine.RunFrames(3);

  EXPECT_THAT(rig.Journal(), ElementsAre("preload"));
  // At least one, since the number of errors logged for a broken scene is not the point here; the
  // last must name the component.
  ASSERT_GE(rig.game.log.Count(host::LogLevel::Error), 1);
  EXPECT_THAT(rig.game.log.Entries().back().text, HasSubstr("NoSuchComponent"));
  EXPECT_EQ(rig.ActivePath(), "scenes/Start");
}

TEST_F(LevelManagerTest, AnErrorInsideTheLoadEndsItAsAnUnhandledErrorAndLeavesThePreloadRaised) {
  // The journal's own handler runs before this one, which is why "preload" is still recorded
  // although the event then throws.
  rig.levels->OnLevelStartPreLoad.Add(this, [] { throw std::runtime_error("the disc is full"); });
  rig.Journal().clear();

  // The error stays inside the load and goes to the log; the caller of LoadLevel does not see it.
  EXPECT_NO_THROW(rig.levels->LoadLevel(1));
  rig.engine.RunFrames(3);

  EXPECT_THAT(rig.Journal(), ElementsAre("preload")) << "no load and no level start follow";
  EXPECT_EQ(rig.ActivePath(), "scenes/Start");
  ASSERT_EQ(rig.game.log.Count(host::LogLevel::Error), 1);
  EXPECT_THAT(rig.game.log.Entries().back().text, HasSubstr("Unhandled error"));
  EXPECT_THAT(rig.game.log.Entries().back().text, HasSubstr("the disc is full"));
}

TEST_F(LevelManagerTest, WinningRaisesTheSavedIndexAndTheCaptionFollowsAtOnce) {
  Load("levels/Level3");
  auto* caption = rig.engine.Scenes().FindObjectOfType<UILevelShower>();
  caption->prefix = "Stage ";

  // The third level is active but the saved index is still 0, and it is the saved index that goes
  // up: to 1, hence "Stage 2" below.
  rig.levels->PrepareForNextLevel();
  // The caption is switched off and on with no frame run between, so its text has to be right as
  // soon as it is enabled.
  caption->SetEnabled(false);
  caption->SetEnabled(true);

  EXPECT_EQ(rig.TextOf("Caption"), "Stage 2");
  EXPECT_EQ(rig.levels->GetCurrentLevelNumber(), 1);
  EXPECT_EQ(&rig.levels->LastLevel(), &StrongboxEntity::Save().LevelData);
  EXPECT_THAT(rig.SaveFile(), HasSubstr(R"("LevelIndex":1)"));
}

TEST_F(LevelManagerTest, TheLargestSavedIndexPlaysAndStaysThereAfterAWin) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  StrongboxEntity::Save().LevelData.LevelIndex = kLargest;
  rig.levels->LoadLevel(rig.levels->GetCurrentLevelNumber());
  rig.engine.RunFrames(2);
  EXPECT_EQ(rig.ActivePath(), "scenes/Level2") << "2147483647 modulo 3 is 1";
  EXPECT_EQ(rig.TextOf("Caption"), "Level 2147483647");

  // One more would overflow an int, so the index stays at its largest value. The readable number,
  // normally the index plus one, stops at the same limit.
  rig.levels->PrepareForNextLevel();

  EXPECT_EQ(rig.levels->GetCurrentLevelNumber(), kLargest);
  EXPECT_EQ(rig.levels->GetCurrentLevelNumberReadable(), kLargest);
  EXPECT_THAT(rig.SaveFile(), HasSubstr(R"("LevelIndex":2147483647)"));
}

// A start scene with an empty level list is refused when it is read, so the list is emptied here.
class EmptyLevelListTest : public LevelManagerTest {
 protected:
  // The base class has already loaded the start scene with its usual levels by the time this body
  // runs.
  EmptyLevelListTest() { rig.levels->levelDatas.clear(); }
};

TEST_F(EmptyLevelListTest, EveryLoadFailsWithAnIndexErrorAndLoadsNothing) {
  rig.Journal().clear();

  // An empty list leaves nothing to take a remainder by. The error reaches the caller directly,
  // before the preload event, unlike one thrown by a handler during the load.
  EXPECT_THROW(rig.levels->LoadLevel(0), std::out_of_range);
  EXPECT_THROW(rig.levels->LoadLevel(-1), std::out_of_range);
  EXPECT_THROW(rig.levels->LoadNextLevel(), std::out_of_range);
  rig.engine.RunFrames(2);

  EXPECT_THAT(rig.Journal(), ::testing::IsEmpty());
  EXPECT_EQ(rig.ActivePath(), "scenes/Start");
}

}  // namespace

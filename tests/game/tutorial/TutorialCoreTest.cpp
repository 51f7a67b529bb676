/*
 * Plays a small battle frame by frame and checks when the hand tutorial shows itself, what ends it
 * and what it leaves behind. The fixture's constructor writes the scene as JSON, and a test calls
 * Start() to load it. A case that needs another save or time scale sets it before Start(), since
 * the first frame already depends on it. After that the tests advance frames, hit enemies and
 * compare the hand's screen position, the enemies' sequences and the saved ids. The last test uses
 * an engine of its own and covers the removal of an object that carries HandMouseFollower.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/EnemyTestSupport.h"
#include "game/flow/services/CameraController.h"
#include "game/persistence/StrongboxEntity.h"
#include "game/player/PlayerTestSupport.h"
#include "game/tutorial/HandMouseFollower.h"
#include "game/tutorial/TutorialCore.h"
#include "game/tutorial/TutorialTestSupport.h"
#include "host/content/SceneFiles.h"
#include "host/core/Log.h"
#include "host/ui/UiTestSupport.h"

namespace {

using enemy_test::ProbedEnemy;
using Tallowick::Pinecrest::Tutorial::TutorialCore;
using Tallowick::Strongbox::StrongboxEntity;
using tutorial_test::ExpectVectorNear;
using tutorial_test::HandPointer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using State = HandPointer::State;

// The first battle: the player's lane of half width 3 at the origin under the camera of the
// player's tests, the player at x = 1 on it, enemies A and B waiting on a roster that does not
// start them, and the tutorial "FirstBattle" on the hand's canvas, watching A. Frames are 0.1 s.
class TutorialCoreTest : public ::testing::Test {
 protected:
  TutorialCoreTest() {
    // Scene JSON names component types by string, so the test doubles are registered before the
    // scene is loaded.
    game.Types().Component<ProbedEnemy>("ProbedEnemy").Base<EnemyEntityBase>();
    game.Types().Component<enemy_test::CountingShooter>("CountingShooter").Base<EnemyShooterComponent>();
    tutorial_test::PrepareScreenAndSprites(game);
    // The pieces are joined as raw text, so commas matter: the TutorialCore fragment begins with
    // one because it continues the canvas's component list, and HandCanvas() ends with one, which
    // is why "Wiring" follows it directly.
    game.AddFile("scenes/Battle", R"({"scene": [)" + player_test::CameraAndLanes() + R"(
      {"name": "Roster", "components": [
        {"$type": "EnemiesController", "$id": "roster", "isAutoActivatesEnemies": false}]},
      {"name": "Grid", "components": [{"$type": "PositioningController"}]},
      {"name": "Player", "$id": "player", "transform": {"position": [1, 0, 0]}, "components": [
        {"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 10},
        {"$type": "ShooterBase"},
        {"$type": "PlayerEntity", "$id": "entity", "health": {"$ref": "player"}, "shooter": {"$ref": "player"},
         "attackedPoint": {"$ref": "player"}}]},
      )" + enemy_test::Enemy("A", 0, 10, enemy_test::kQuick) +
                                      ", " + enemy_test::Enemy("B", 2, 10, enemy_test::kQuick) + "," +
                                      tutorial_test::HandCanvas("", R"(,
        {"$type": "Tallowick::Pinecrest::Tutorial::TutorialCore", "id": "FirstBattle",
         "enemy": {"$ref": "A"}, "hand": {"$ref": "hand"}})") +
                                      R"(
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [
        {"$ref": "enemyLanes"}, {"$ref": "lane"}, {"$ref": "entity"}, {"$ref": "roster"}]}]}]})");
    host::content::RegisterSceneFiles(engine);
  }

  // Loads the battle and runs its first frame, in which the tutorial decides.
  void Start() {
    engine.Scenes().LoadSceneAsync("scenes/Battle");
    engine.Tick();
    // The lookups sit between the tick that loads the scene and the one that plays its first
    // frame, so the pointers are at hand before the tutorial can hide anything.
    hand = engine.Scenes().FindObjectOfType<HandPointer>(true);
    player = engine.Scenes().FindObjectOfType<PlayerEntity>();
    if (hand == nullptr || player == nullptr) throw std::runtime_error("the battle did not load");
    // TutorialCore sits on the canvas, the hand's root, so this is the object whose active flag
    // shows whether the tutorial is hidden.
    tutorial = &hand->GameObject().Root();
    a = &Enemy("A");
    b = &Enemy("B");
    engine.Tick();
  }

  ProbedEnemy& Enemy(const std::string& name) {
    std::vector<ProbedEnemy*> found;
    engine.Scenes().FindObjectsOfType(found, true);
    for (ProbedEnemy* enemy : found) {
      if (enemy->GameObject().Name() == name) return *enemy;
    }
    throw std::runtime_error("no enemy " + name);
  }
  // Hits the enemy's body zone from the middle of the next frame.
  void HitInNextFrame(ProbedEnemy& enemy) {
    auto& trigger = enemy.GameObject().AddComponent<test::Trigger>();
    // The callback holds the enemy by reference; the trigger lives on that enemy's own object.
    trigger.onUpdate = [&enemy] { enemy.GetComponent<HitZone>()->TakeHit(); };
    engine.Tick();
  }
  // An enemy counts as started once its decision sequence is active.
  bool Started(ProbedEnemy& enemy) { return enemy.logicSeq.IsActive(); }
  host::Vector3 HandAt() { return hand->transform()->Transform().Position(); }
  // The hand is placed in screen coordinates, so world points go through the main camera before
  // they are compared with HandAt().
  host::Vector3 OnScreen(host::Vector3 world) { return CameraController::MainCamera()->WorldToScreenPoint(world); }
  // Reads the file and not the record in memory, so a test can tell an id that was written from
  // one that is only held by Save().
  std::vector<std::string> SavedFile() { return StrongboxEntity::ReadSaveFile().record->Tutorial.completed; }

  test::GameEngine game;
  // Bound to the member above it, so game has to stay declared first.
  host::Engine& engine = game.engine;
  HandPointer* hand = nullptr;
  PlayerEntity* player = nullptr;
  host::GameObject* tutorial = nullptr;
  ProbedEnemy* a = nullptr;
  ProbedEnemy* b = nullptr;
};

TEST_F(TutorialCoreTest, ACompletedTutorialShowsNoHandAndStartsTheEnemiesAtFirstActivation) {
  StrongboxEntity::Save().Tutorial.completed.push_back("FirstBattle");
  StrongboxEntity::SaveChanged();
  Start();
  EXPECT_FALSE(tutorial->ActiveSelf());
  EXPECT_FALSE(hand->GameObject().ActiveInHierarchy());
  EXPECT_TRUE(Started(*a));
  EXPECT_TRUE(Started(*b));
  EXPECT_THAT(StrongboxEntity::Save().Tutorial.completed, ElementsAre("FirstBattle"));
}

TEST_F(TutorialCoreTest, AFirstTimePlayerSeesTheHandWhileTheEnemiesWaitAndNothingIsSavedUntilTheHit) {
  Start();
  // With the frame from Start() this is 3.1 s, longer than one repetition of 2.25 s, so playing
  // the demonstration through does not count as completing it.
  engine.RunFrames(30);
  EXPECT_TRUE(hand->GameObject().ActiveInHierarchy());
  EXPECT_FALSE(Started(*a));
  EXPECT_FALSE(Started(*b));
  EXPECT_THAT(SavedFile(), IsEmpty());
}

TEST_F(TutorialCoreTest, AHitOnAnotherEnemyDoesNotCompleteIt) {
  Start();
  HitInNextFrame(*b);
  engine.RunFrames(5);
  EXPECT_TRUE(tutorial->ActiveSelf());
  EXPECT_FALSE(Started(*a));
  EXPECT_THAT(StrongboxEntity::Save().Tutorial.completed, IsEmpty());
  // Seven frames have passed, 0.7 s, and the press begins at 0.5 s, so the demonstration went on
  // after the hit on B.
  EXPECT_EQ(hand->CurrentState(), State::Pressing);
}

TEST_F(TutorialCoreTest, AHitDuringTheDragStopsTheSlideWhereItIsSavesTheIdHidesTheTutorialAndStartsTheEnemies) {
  Start();
  engine.RunFrames(8);  // 0.9 s: 0.4 s into the drag
  ASSERT_EQ(hand->CurrentState(), State::Pressing);
  HitInNextFrame(*a);
  // The hit lands in the frame that ends at 1.0 s. The hand must then be strictly between the
  // player at x = 1 and the lane's end at x = 3, so it neither jumped back nor was carried to the
  // end.
  const host::Vector3 stopped = HandAt();
  EXPECT_GT(stopped.x, OnScreen(player->Transform().Position()).x);
  EXPECT_LT(stopped.x, OnScreen({3, 0, 0}).x);
  EXPECT_THAT(SavedFile(), ElementsAre("FirstBattle"));
  EXPECT_FALSE(tutorial->ActiveSelf());
  EXPECT_TRUE(Started(*a));
  EXPECT_TRUE(Started(*b));

  // Two more seconds would have finished the slide if it were still running.
  engine.RunFrames(20);
  ExpectVectorNear(HandAt(), stopped, 1e-2f);

  // Frozen, so that an enemy started again would show a new decision loop.
  engine.Time().SetTimeScale(0.0f);
  // B itself is not hit here, so only a second start of the enemies could give it another
  // sequence.
  const host::tween::Sequence loopOfB = b->logicSeq;
  HitInNextFrame(*a);
  EXPECT_THAT(StrongboxEntity::Save().Tutorial.completed, ElementsAre("FirstBattle"));
  EXPECT_THAT(SavedFile(), ElementsAre("FirstBattle"));
  EXPECT_EQ(b->logicSeq, loopOfB);
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
}

struct TimeScaleCase {
  const char* name;
  float timeScale;
};

class TutorialDemonstrationTest : public TutorialCoreTest, public ::testing::WithParamInterface<TimeScaleCase> {};

// Frames are counted from the first, in which the demonstration has played 0.1 s; one repetition
// lasts 2.25 s and the next one starts with the following frame.
TEST_P(TutorialDemonstrationTest, RepeatsOnRealTimeEachTimeFromWhereThePlayerIsThen) {
  // Set before the load so that the first frame runs under it too. The frame counts below are the
  // same for both scales, which holds only if the demonstration ignores scaled time.
  engine.Time().SetTimeScale(GetParam().timeScale);
  Start();
  ExpectVectorNear(HandAt(), OnScreen({1, 0, 0}), 1e-2f);
  EXPECT_EQ(hand->CurrentState(), State::Pointing);
  EXPECT_EQ(tutorial_test::ShownSprite(*hand), "hand/point");

  engine.RunFrames(6);  // 0.7 s
  EXPECT_EQ(hand->CurrentState(), State::Pressing);
  EXPECT_TRUE(tutorial_test::Particles(*hand).ActiveSelf());
  EXPECT_GT(HandAt().x, OnScreen({1, 0, 0}).x);
  // Moved in the middle of the drag: the current repetition still ends at x = 3, and only the next
  // one starts from x = -2.
  player->Transform().SetPosition({-2, 0, 0});

  engine.RunFrames(13);  // 2.0 s: the drag went on to the lane's right end
  ExpectVectorNear(HandAt(), OnScreen({3, 0, 0}), 1e-2f);
  EXPECT_EQ(hand->CurrentState(), State::Pointing);
  EXPECT_FALSE(tutorial_test::Particles(*hand).ActiveSelf());

  engine.RunFrames(7);  // 2.7 s: 0.3 s into the second repetition
  ExpectVectorNear(HandAt(), OnScreen({-2, 0, 0}), 1e-2f);
  EXPECT_EQ(hand->CurrentState(), State::Pointing);
  // Now 0.6 s into the second repetition, past the 0.5 s of pointing.
  engine.RunFrames(3);
  EXPECT_EQ(hand->CurrentState(), State::Pressing);
}

INSTANTIATE_TEST_SUITE_P(TimeScale, TutorialDemonstrationTest,
                         ::testing::Values(TimeScaleCase{"Running", 1.0f}, TimeScaleCase{"Paused", 0.0f}),
                         ui_test::CaseName());

TEST_F(TutorialCoreTest, DestroyingTheTutorialEndsItsDemonstrationAndLeavesTheHandWhereItIs) {
  Start();
  engine.RunFrames(8);
  // Only the component is destroyed; the canvas and the hand stay, so the hand's position can
  // still be read. The 30 frames after the reading last 3 s, more than a repetition, and an
  // animation left running would move the hand in that time.
  engine.Destroy(*tutorial->GetComponent<TutorialCore>());
  engine.Tick();
  const host::Vector3 stopped = HandAt();
  engine.RunFrames(30);
  ExpectVectorNear(HandAt(), stopped, 1e-2f);
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
}

TEST(HandMouseFollowerTest, ASceneObjectCarryingOneIsGoneAsSoonAsItIsCreated) {
  test::GameEngine game;
  game.AddFile("scenes/Old", R"({"scene": [
    {"name": "Follower", "components": [{"$type": "Tallowick::Pinecrest::Tutorial::HandMouseFollower"}]},
    {"name": "Kept"}]})");
  host::content::RegisterSceneFiles(game.engine);
  game.engine.Scenes().LoadSceneAsync("scenes/Old");
  game.engine.Tick();
  host::Scene& scene = *game.engine.Scenes().ActiveScene();
  // Slot 0 still belongs to the follower after the loading tick, but the reference already reads
  // as absent. The next tick takes it off the list of roots, and "Kept" moves up to slot 0.
  const host::Ref<host::GameObject> follower = scene.Root(0);
  EXPECT_FALSE(follower.IsPresent());
  game.engine.Tick();
  ASSERT_EQ(scene.RootCount(), 1u);
  EXPECT_EQ(scene.Root(0).Name(), "Kept");
  EXPECT_TRUE(scene.Root(0).ActiveSelf());
}

}  // namespace

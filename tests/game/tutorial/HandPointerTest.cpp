/*
 * Checks where the tutorial hand stands, which sprite it shows, how it follows a target and how it
 * slides. The fixture's constructor loads a small scene written as JSON and finds the hand in it,
 * and the tests then drive the hand through its public calls. Following and sliding advance only
 * when a test runs engine frames, so expected positions can be worked out from the frame count.
 * Two parameterised fixtures reuse the same scene for tables of mirroring and state cases.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/player/PlayerTestSupport.h"
#include "game/tutorial/TutorialTestSupport.h"
#include "host/ui/UiTestSupport.h"
#include "host/content/SceneFiles.h"
#include "host/core/Log.h"
#include "host/scene/Scene.h"
#include "host/tween/TweenManager.h"

namespace {

using tutorial_test::ExpectVectorNear;
using tutorial_test::HandPointer;
using State = HandPointer::State;

// The camera 10 above and 10 behind the origin, looking down at 45 degrees, so the origin is the
// middle of the 1000 x 2000 screen at a depth of 10 * sqrt(2); a hand that starts lifted; a crate at
// the origin and a button at screen (300, 700) on a second canvas.
class HandPointerTest : public ::testing::Test {
 protected:
  // The z is the depth of the projected point. The hand takes it on too, so comparisons with this
  // constant cover all three coordinates.
  static constexpr host::Vector3 kOriginOnScreen{500.0f, 1000.0f, 14.1421356f};

  HandPointerTest() {
    tutorial_test::PrepareScreenAndSprites(game);
    // The button is anchored to the lower left corner of its canvas, so its anchoredPosition is
    // also its screen position. The added _state field is what the start-state test reads back.
    game.AddFile("scenes/Hand", R"({"scene": [)" + player_test::CameraAndLanes() +
                                    tutorial_test::HandCanvas(R"(, "_state": "Up")") + R"(
      {"name": "Crate"},
      {"name": "Panel", "components": [{"$type": "host::ui::Canvas"}], "children": [
        {"name": "Button", "components": [{"$type": "host::ui::RectTransform", "anchorMin": [0, 0],
         "anchorMax": [0, 0], "anchoredPosition": [300, 700]}]}]}]})");
    host::content::RegisterSceneFiles(engine);
    engine.Scenes().LoadSceneAsync("scenes/Hand");
    // The load is asynchronous, so a frame has to run before the hand can be looked up.
    engine.Tick();
    hand = engine.Scenes().FindObjectOfType<HandPointer>();
    if (hand == nullptr) throw std::runtime_error("the scene did not load");
  }

  // Looks at the scene's root objects alone and returns the first match, so a child such as the
  // button is reached through its root.
  host::GameObject& Root(const std::string& name) {
    host::Scene& scene = *engine.Scenes().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
      if (scene.Root(i).Name() == name) return scene.Root(i);
    }
    throw std::runtime_error("no object " + name);
  }
  host::GameObject& Crate() { return Root("Crate"); }
  host::ui::RectTransform& Button() { return *Root("Panel").Child(0).GetComponent<host::ui::RectTransform>(); }
  host::Transform& HandRect() { return hand->transform()->Transform(); }

  std::vector<std::string> journal;  // outlives the engine, whose end still reports to it
  test::GameEngine game;
  host::Engine& engine = game.engine;
  // Owned by the scene. Once a test destroys the hand this pointer must not be used, so whatever
  // is needed afterwards is fetched first.
  HandPointer* hand = nullptr;
};

struct MirrorCase {
  const char* name;
  host::Vector3 screen;
  host::Vector3 scale;
};

class HandMirroringTest : public HandPointerTest, public ::testing::WithParamInterface<MirrorCase> {};

// On the 1000 by 2000 screen x flips beyond 750 and y flips below 500. Both limits are strict:
// (750, 500) keeps the scale (1, 1, 1), while (800, 1000) gives (-1, 1, 1).
TEST_P(HandMirroringTest, PlacesTheHandAndMirrorsItInTheRightAndBottomQuarters) {
  hand->PointOnScreen(GetParam().screen);
  ExpectVectorNear(HandRect().Position(), GetParam().screen);
  ExpectVectorNear(HandRect().LocalScale(), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(
    Screen, HandMirroringTest,
    ::testing::Values(MirrorCase{"RightQuarter", {800, 1000, 0}, {-1, 1, 1}},
                      MirrorCase{"BottomQuarter", {500, 400, 0}, {1, -1, 1}},
                      MirrorCase{"OnBothBoundaries", {750, 500, 0}, {1, 1, 1}},
                      MirrorCase{"BottomRightCorner", {990, 10, 0}, {-1, -1, 1}}),
    ui_test::CaseName());

TEST_F(HandPointerTest, PointsOnAUiElementAtItsScreenPositionAndOnAWorldObjectThroughTheMainCamera) {
  // The offset is in screen units: (300, 700) plus (10, 20) gives (310, 720).
  hand->PointOn(Button(), {10, 20, 0});
  ExpectVectorNear(HandRect().Position(), {310, 720, 0});
  hand->PointOn(Crate());
  ExpectVectorNear(HandRect().Position(), kOriginOnScreen);
  hand->PointOn(Crate().Transform(), {0, 0, 0});
  ExpectVectorNear(HandRect().Position(), kOriginOnScreen);
}

struct StateCase {
  const char* name;
  State from;
  State to;
  const char* sprite;
  bool particles;
};

class HandStateTest : public HandPointerTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(HandStateTest, ShowsTheStatesSpriteWithTheParticlesOnlyWhilePressing) {
  // Going through `from` first makes the next call a real change of state, whatever the scene file
  // set.
  hand->SetState(GetParam().from);
  hand->SetState(GetParam().to);
  EXPECT_EQ(hand->CurrentState(), GetParam().to);
  EXPECT_EQ(tutorial_test::ShownSprite(*hand), GetParam().sprite);
  EXPECT_EQ(tutorial_test::Particles(*hand).ActiveSelf(), GetParam().particles);
}

INSTANTIATE_TEST_SUITE_P(
    Transitions, HandStateTest,
    ::testing::Values(StateCase{"PressingToUp", State::Pressing, State::Up, "hand/up", false},
                      StateCase{"PressingToPointing", State::Pressing, State::Pointing, "hand/point", false},
                      StateCase{"UpToPressing", State::Up, State::Pressing, "hand/press", true},
                      StateCase{"PointingToUp", State::Pointing, State::Up, "hand/up", false}),
    ui_test::CaseName());

TEST_F(HandPointerTest, StartsInTheStateItsFileGivesAndPressingAgainRestartsTheParticles) {
  EXPECT_EQ(hand->CurrentState(), State::Up);
  tutorial_test::Particles(*hand).AddComponent<test::Recorder>(journal, "Particles", false);
  hand->SetState(State::Pressing);
  hand->SetState(State::Pressing);
  // The first press accounts for Create and Enable. The second switches the object off and on
  // again, which is what restarts the effect although the state does not change.
  EXPECT_EQ(journal, (std::vector<std::string>{"Particles:Create", "Particles:Enable", "Particles:Disable",
                                               "Particles:Enable"}));
  EXPECT_TRUE(tutorial_test::Particles(*hand).ActiveSelf());
}

TEST_F(HandPointerTest, FollowsItsTargetAfterEveryFrameUntilFollowIsGivenNoTarget) {
  hand->Follow(&Button());
  engine.Tick();
  ExpectVectorNear(HandRect().Position(), {300, 700, 0});
  Button().SetAnchoredPosition({400, 800});
  engine.Tick();
  ExpectVectorNear(HandRect().Position(), {400, 800, 0});
  // The button moves once more after this, so a hand still following would end at (100, 100)
  // instead of staying at (400, 800).
  hand->Follow(nullptr);
  Button().SetAnchoredPosition({100, 100});
  engine.Tick();
  ExpectVectorNear(HandRect().Position(), {400, 800, 0});
}

TEST_F(HandPointerTest, AFollowedTargetThatIsDestroyedEndsTheFollowingWithoutErrors) {
  hand->Follow(&Button());
  engine.Tick();
  // The button goes with its panel, and the frames after that would log an error if the hand still
  // read it.
  engine.Destroy(Root("Panel"));
  engine.RunFrames(3);
  ExpectVectorNear(HandRect().Position(), {300, 700, 0});
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
}

TEST_F(HandPointerTest, ASlideToAWorldPositionGoesWhereTheCameraShowedItWhenTheSlideWasMade) {
  hand->PointOnScreen({900, 1000, kOriginOnScreen.z});
  const host::tween::Tween slide = hand->SwipeToWorldPos({0, 0, 0}, 1.0f);
  // Moving the camera after the slide is made would change the end point if it were projected
  // again on later frames.
  Root("Camera").Transform().SetPosition({5, 10, -10});
  engine.RunFrames(5);
  // Five frames are half of the one-second slide: halfway from 900 to 500 is 700, at even speed.
  ExpectVectorNear(HandRect().Position(), {700, 1000, kOriginOnScreen.z});
  engine.RunFrames(5);
  ExpectVectorNear(HandRect().Position(), kOriginOnScreen);
  // The hand was mirrored when placed at x 900, and the slide leaves that scale alone even though
  // it ends at x 500.
  ExpectVectorNear(HandRect().LocalScale(), {-1, 1, 1});
  EXPECT_FALSE(slide.IsActive());
}

TEST_F(HandPointerTest, DestroyingTheHandPointerStopsItsSlideWhereItIsWithoutCompletingIt) {
  hand->PointOnScreen({100, 1000, 0});
  bool completed = false;
  const host::tween::Tween slide = hand->SwipeToScreenPos({900, 1000, 0}, 1.0f).OnComplete([&] { completed = true; });
  engine.RunFrames(5);
  // Fetched before the destruction, because HandRect() goes through the hand. Only the component
  // is destroyed, so the rectangle lives on and can still be measured.
  host::Transform& rect = HandRect();
  engine.Destroy(*hand);
  // Enough frames for the rest of the slide, so the hand staying at 500, halfway from 100 to 900,
  // shows that the slide was stopped and not just unfinished.
  engine.RunFrames(10);
  ExpectVectorNear(rect.Position(), {500, 1000, 0});
  EXPECT_FALSE(completed);
  EXPECT_FALSE(slide.IsActive());
}

}  // namespace

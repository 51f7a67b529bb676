/*
 * Plays a controller with four states on a small unit and checks the pose it leaves on the body
 * and the arm, frame by frame. Unit writes the template, instantiates it and points body and arm
 * at its parts; a test then sets triggers, advances time with Frames and reads the transforms. One
 * tick stands for 0.1 s, and the expected numbers are worked out from that. A trigger acts on the
 * next tick, which already counts as the first 0.1 s of the new state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Engine.h"
#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "support/MemoryContentEngine.h"

namespace {

// Idle bobs the body up over a second and loops; Wave moves it aside and raises the arm, then
// ends; Hit swells the body from any state, blending in and out over 0.2 s; Fall tips the body
// over in 0.3 s from any state and stays down.
class AnimatorControllerTest : public ::testing::Test {
 protected:
  AnimatorControllerTest() {
    game.AddFile("anim/Idle", R"({"$type": "host::AnimationClip", "length": 1, "loop": true, "curves": [
      {"path": "Body", "property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 1, 0]}]},
      {"path": "Body", "property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}]}]})");
    game.AddFile("anim/Wave", R"({"$type": "host::AnimationClip", "length": 0.45, "curves": [
      {"path": "Body", "property": "localPosition", "keys": [{"time": 0, "value": [10, 0, 0]}]},
      {"path": "Body/ArmRight", "property": "localEulerAngles",
       "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.45, "value": [0, 0, 90]}]}]})");
    game.AddFile("anim/Hit", R"({"$type": "host::AnimationClip", "length": 0.25, "curves": [
      {"path": "Body", "property": "localScale", "keys": [{"time": 0, "value": [2, 2, 2]}]}]})");
    game.AddFile("anim/Fall", R"({"$type": "host::AnimationClip", "length": 0.3, "curves": [
      {"path": "Body", "property": "localEulerAngles", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.3, "value": [90, 0, 0]}]}]})");
    // Wave can be entered from Idle alone, while Hit and Fall can be entered from any state. Only
    // Fall holds its last frame, so Wave and Hit go back to Idle when their clips end.
    game.AddFile("anim/Unit", R"({"$type": "host::AnimatorController", "defaultState": "Idle",
      "states": [{"name": "Idle", "clip": "anim/Idle"}, {"name": "Wave", "clip": "anim/Wave"},
                 {"name": "Hit", "clip": "anim/Hit"}, {"name": "Fall", "clip": "anim/Fall", "holdsLastFrame": true}],
      "transitions": [{"from": "Idle", "trigger": "Wave", "to": "Wave", "blendTime": 0},
                      {"fromAnyState": true, "trigger": "Hit", "to": "Hit", "blendTime": 0.2},
                      {"fromAnyState": true, "trigger": "Fall", "to": "Fall", "blendTime": 0}]})");
  }

  // A unit whose animator declares these parameters.
  host::Animator& Unit(const std::string& parameters = "[]") {
    // Written here and not in the constructor, so that each test can choose the parameters, a JSON
    // array spliced in as it stands.
    game.AddFile("templates/Unit", R"({"template": {"name": "Unit", "components": [
      {"$type": "host::Animator", "controller": "anim/Unit", "parameters": )" + parameters + R"(}],
      "children": [{"name": "Body", "children": [{"name": "ArmRight"}]}]}})");
    host::GameObject& unit = host::Instantiate(game.Load<host::Template>("templates/Unit"), scene);
    // Taken by position, so the template has to keep Body as the unit's first child and ArmRight
    // as the body's first. Both pointers are null until Unit has run.
    body = &unit.Transform().GetChild(0);
    arm = &body->GetChild(0);
    return *unit.GetComponent<host::Animator>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) game.engine.Tick();
  }

  test::MemoryContentEngine game;
  host::Scene& scene = game.engine.Scenes().CreateScene("scenes/Units");
  host::Transform* body = nullptr;
  host::Transform* arm = nullptr;
};

TEST_F(AnimatorControllerTest, TheDefaultStatePosesAtOnceAndLoops) {
  Unit();
  EXPECT_FLOAT_EQ(body->LocalPosition().y, 0.0f) << "posed on creation";
  Frames(3);
  EXPECT_NEAR(body->LocalPosition().y, 0.3f, 1e-4f);
  // Twelve frames in all make 1.2 s, which wraps to 0.2 s of the loop and so to a height of 0.2.
  Frames(9);
  EXPECT_NEAR(body->LocalPosition().y, 0.2f, 1e-4f) << "1.2 s into a 1 s loop";
}

TEST_F(AnimatorControllerTest, ATriggerOfTheControllerTakesItsTransitionAndIsConsumed) {
  host::Animator& animator = Unit();
  EXPECT_TRUE(animator.IsParameterDefined("Wave")) << "the controller declares its triggers";
  Frames(1);
  animator.SetTrigger("Wave");
  // Still set, because no tick has run since; the transition takes it on the next one.
  EXPECT_TRUE(animator.IsTriggerSet("Wave"));
  Frames(2);
  EXPECT_FLOAT_EQ(body->LocalPosition().x, 10.0f);
  // 90 * 0.2 / 0.45 = 40. The first of the two frames both switches the state and advances it,
  // otherwise this would be 20.
  EXPECT_NEAR(arm->LocalEulerAngles().z, 40.0f, 1e-3f) << "0.2 s of a 90 degree raise over 0.45 s";
  EXPECT_FALSE(animator.IsTriggerSet("Wave"));
  EXPECT_EQ(game.log.Count(host::LogLevel::Warning) + game.log.Count(host::LogLevel::Error), 0);
}

TEST_F(AnimatorControllerTest, ADeclaredTriggerParameterDrivesTheSameTransition) {
  // Wave is now declared twice, by the component and by the controller, and the two have to act as
  // one trigger.
  host::Animator& animator = Unit(R"([{"name": "Wave", "type": "Trigger"}])");
  animator.SetTrigger("Wave");
  Frames(1);
  EXPECT_FLOAT_EQ(body->LocalPosition().x, 10.0f);
  EXPECT_FALSE(animator.IsTriggerSet("Wave"));
}

TEST_F(AnimatorControllerTest, ATriggerWithoutATransitionFromTheStateStaysSet) {
  host::Animator& animator = Unit();
  animator.SetTrigger("Wave");
  Frames(1);
  animator.SetTrigger("Wave");
  // Three frames make 0.3 s of Wave's 0.45, so the state has not ended and the second trigger
  // finds no transition to take.
  Frames(2);
  EXPECT_TRUE(animator.IsTriggerSet("Wave")) << "Wave leaves only Idle";
  EXPECT_FLOAT_EQ(body->LocalPosition().x, 10.0f);
}

TEST_F(AnimatorControllerTest, AClipThatDoesNotLoopReturnsToTheDefaultStateAtItsEnd) {
  host::Animator& animator = Unit();
  animator.SetTrigger("Wave");
  // The fifth frame reaches 0.5 s, past the end at 0.45, so the arm is held at its last key of 90
  // degrees.
  Frames(5);
  EXPECT_FLOAT_EQ(body->LocalPosition().x, 10.0f) << "the frame that reaches the end still shows it";
  EXPECT_NEAR(arm->LocalEulerAngles().z, 90.0f, 1e-3f);
  // The return to Idle happens a frame after the end. Idle then shows its first 0.1 s, and since
  // Wave was entered without a blend the body jumps straight back.
  Frames(1);
  EXPECT_FLOAT_EQ(body->LocalPosition().x, 0.0f);
  EXPECT_NEAR(body->LocalPosition().y, 0.1f, 1e-4f) << "Idle from its start";
  EXPECT_NEAR(arm->LocalEulerAngles().z, 90.0f, 1e-3f) << "what Idle does not animate keeps its pose";
  animator.ResetTrigger("Wave");
  animator.SetTrigger("Wave");
  Frames(1);
  EXPECT_FLOAT_EQ(body->LocalPosition().x, 10.0f) << "back in Idle, the transition is there again";
}

// Records the states whose clips end, frame by frame.
struct EndedClips {
  // Appends each name, so a clip announced twice shows as a longer list.
  void Ended(const std::string& state) { states.push_back(state); }
  std::vector<std::string> states;
};

TEST_F(AnimatorControllerTest, AClipThatEndsIsAnnouncedOnceWithItsOwnStatesName) {
  host::Animator& animator = Unit();
  EndedClips ended;
  animator.OnClipEnded.Add(&ended, &EndedClips::Ended);
  // Seven seconds are seven rounds of Idle, enough for a wrap taken for an end to show.
  Frames(70);
  EXPECT_TRUE(ended.states.empty()) << "a looping clip never ends";
  animator.SetTrigger("Wave");
  Frames(4);
  EXPECT_TRUE(ended.states.empty()) << "0.4 s of 0.45";
  Frames(1);
  EXPECT_EQ(ended.states, std::vector<std::string>{"Wave"}) << "named after the state it left";
  // Ten more frames in Idle, to catch an end that is announced again after the state has been
  // left.
  Frames(10);
  EXPECT_EQ(ended.states.size(), 1u);
}

TEST_F(AnimatorControllerTest, AStateThatHoldsItsLastFrameStaysThereAndEndsOnce) {
  host::Animator& animator = Unit();
  EndedClips ended;
  animator.OnClipEnded.Add(&ended, &EndedClips::Ended);
  EXPECT_TRUE(animator.HasState("Fall"));
  EXPECT_FALSE(animator.HasState("Jump"));
  animator.SetTrigger("Fall");
  Frames(2);
  // 90 * 0.2 / 0.3 = 60; the third frame then reaches the clip's length and announces the end.
  EXPECT_NEAR(body->LocalEulerAngles().x, 60.0f, 1e-2f) << "0.2 s of the fall";
  Frames(1);
  EXPECT_EQ(ended.states, std::vector<std::string>{"Fall"});
  // Two seconds past the end: the pose must hold and the end must not be announced again on each
  // frame.
  Frames(20);
  EXPECT_NEAR(body->LocalEulerAngles().x, 90.0f, 1e-2f) << "still down";
  EXPECT_EQ(ended.states.size(), 1u);
  animator.SetTrigger("Hit");
  Frames(1);
  EXPECT_GT(body->LocalScale().x, 1.0f) << "a trigger can still take it elsewhere";
}

TEST_F(AnimatorControllerTest, AnyStateBlendsFromThePoseOfTheSwitchAndBlendsBackOnExit) {
  host::Animator& animator = Unit();
  Frames(2);
  animator.SetTrigger("Hit");
  Frames(1);
  // The scale goes from the 1 that Idle had set towards Hit's 2, and 0.1 s of 0.2 gives 1.5.
  EXPECT_NEAR(body->LocalScale().x, 1.5f, 1e-4f) << "halfway through the 0.2 s blend";
  EXPECT_NEAR(body->LocalPosition().y, 0.2f, 1e-4f) << "Hit leaves the position where Idle had it";
  Frames(1);
  EXPECT_FLOAT_EQ(body->LocalScale().x, 2.0f);
  // 0.3 s is past the clip's 0.25, yet this frame still shows Hit; the blend back starts with the
  // next one.
  Frames(1);
  EXPECT_FLOAT_EQ(body->LocalScale().x, 2.0f) << "the 0.25 s clip ends on this frame";
  Frames(1);
  EXPECT_NEAR(body->LocalScale().x, 1.5f, 1e-4f) << "back to Idle over the same blend";
  Frames(1);
  EXPECT_FLOAT_EQ(body->LocalScale().x, 1.0f);
}

TEST_F(AnimatorControllerTest, AMissingChildIsReportedOnceAndTheRestStillPlays) {
  // Same unit without ArmRight, so Wave's arm curve has no target while its body curve does.
  game.AddFile("templates/Unit", R"({"template": {"name": "Unit", "components": [
    {"$type": "host::Animator", "controller": "anim/Unit"}], "children": [{"name": "Body"}]}})");
  host::GameObject& unit = host::Instantiate(game.Load<host::Template>("templates/Unit"), scene);
  unit.GetComponent<host::Animator>()->SetTrigger("Wave");
  // Five frames of Wave, then five of Idle, which gives the height of 0.5. The arm curve goes
  // without a target through all of Wave, and still one error is logged.
  Frames(10);
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 1);
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error,
                                "Animator on 'Unit(Clone)' finds no child 'Body/ArmRight' to animate for 'anim/Unit'"));
  EXPECT_NEAR(unit.Transform().GetChild(0).LocalPosition().y, 0.5f, 1e-4f) << "Idle again after Wave";
}

// The animator keeps plain pointers to its parts between destructions; a part destroyed while
// its clip plays must be dropped, not written to after it is freed.
TEST_F(AnimatorControllerTest, APartDestroyedDuringPlayIsLeftAloneAndTheRestPlaysOn) {
  host::Animator& animator = Unit();
  Frames(1);
  animator.SetTrigger("Wave");
  // Runs a frame of Wave first, so the arm is being animated when it is destroyed.
  Frames(1);
  host::Destroy(arm->GameObject());
  // Four more frames finish Wave and six play Idle, hence 0.6.
  Frames(10);
  EXPECT_NEAR(body->LocalPosition().y, 0.6f, 1e-4f) << "Idle again after Wave";
  EXPECT_EQ(body->ChildCount(), 0u);
  // A part destroyed during play is not reported as a missing child, unlike one that was never
  // there.
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
}

}  // namespace

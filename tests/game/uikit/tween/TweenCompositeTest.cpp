/*
 * Checks the components that drive or follow other tweens: a Sequence that runs steps one after
 * another, a group that runs its members together, and a component that shows or hides an object
 * when a tween completes. The leaves are fades made with short durations. Their events and those
 * of the composite go into one journal, so the expected lists fix the order between parent and
 * children. Frame counts are a little above the summed durations at 0.1 s a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/uikit/tween/ChangeObjectStateOnTweenComplete.h"
#include "game/uikit/tween/Sequence.h"
#include "game/uikit/tween/TweenGroupExecute.h"
#include "game/uikit/tween/TweenTestSupport.h"

namespace {

using ::testing::ElementsAre;
using TweenComponents::CanvasGroupFadeTween;
using tween_test::FadeSettings;

class SequenceComponentTest : public tween_test::TweenFixture {
 protected:
  TweenComponents::Sequence& MakeSequence(std::vector<host::Ref<TweenComponents::Executable>> steps) {
    auto& sequence = scene.CreateGameObject("Sequence").AddComponent<TweenComponents::Sequence>();
    // Set after the component is already awake, which works because the list is needed only when
    // the sequence is executed.
    sequence.SequenceList = std::move(steps);
    Watch(sequence);
    return sequence;
  }
  std::vector<host::Ref<TweenComponents::Executable>> ThreeSteps() {
    std::vector<host::Ref<TweenComponents::Executable>> steps;
    for (const char* name : {"A", "B", "C"}) {
      CanvasGroupFadeTween& step = MakeFade(name, {.duration = 0.2f});
      Watch(step);
      // The capture refers to the component itself and not to the loop's variable, so it stays
      // valid after the loop; the fade must outlive the subscription's use.
      step.OnStarted.Add(&straightness, [this, &step] { straightness.push_back(step.IsStraight()); });
      steps.emplace_back(&step);
    }
    return steps;
  }
  std::vector<bool> straightness;
};

// Reversing a sequence changes the order of its steps but not their direction: C, B and A run in
// turn, and each one still fades forward.
TEST_F(SequenceComponentTest, InReverseTheStepsRunLastToFirstEachForward) {
  TweenComponents::Sequence& sequence = MakeSequence(ThreeSteps());
  sequence.Execute(false);
  EXPECT_TRUE(sequence.IsPlaying());
  // Three steps of 0.2 s need about six frames, and the rest is slack for handing over between
  // them.
  engine.RunFrames(12);
  EXPECT_THAT(journal, ElementsAre("Sequence:started", "C:started", "C:completed", "B:started", "B:completed",
                                   "A:started", "A:completed", "Sequence:completed"));
  EXPECT_THAT(straightness, ElementsAre(true, true, true));
  EXPECT_FALSE(sequence.IsPlaying());
  EXPECT_TRUE(sequence.IsCompleted());
  EXPECT_EQ(sequence.CurrentExecutable(), nullptr);
}

TEST_F(SequenceComponentTest, AnInterruptingRunLetsGoOfTheRunningStepAndStartsAgain) {
  TweenComponents::Sequence& sequence = MakeSequence(ThreeSteps());
  sequence.Execute(true);
  // A ends after two frames, so the third finds B running.
  engine.RunFrames(3);
  ASSERT_EQ(sequence.CurrentExecutable()->Name(), "B");
  sequence.Execute(true);
  EXPECT_EQ(sequence.CurrentExecutable()->Name(), "A");
  engine.RunFrames(12);
  // B was already under way when the sequence began again, so its completion falls inside A's
  // second run. If the sequence were still listening to it, it would move on before A had
  // finished.
  EXPECT_THAT(journal, ElementsAre("Sequence:started", "A:started", "A:completed", "B:started", "Sequence:started",
                                   "A:started", "B:completed", "A:completed", "B:started", "B:completed", "C:started",
                                   "C:completed", "Sequence:completed"))
      << "the detached step finishes on its own and does not move the sequence on";
}

TEST_F(SequenceComponentTest, ASequenceThatCannotBeInterruptedIgnoresARunWhilePlaying) {
  TweenComponents::Sequence& sequence = MakeSequence(ThreeSteps());
  // The second Execute must then change neither the direction nor the current step.
  sequence.CanBeInterrupted = false;
  sequence.Execute(true);
  engine.RunFrames(3);
  sequence.Execute(false);
  EXPECT_TRUE(sequence.IsStraight());
  EXPECT_EQ(sequence.CurrentExecutable()->Name(), "B");
}

TEST_F(SequenceComponentTest, ASequenceListingItselfLogsAndHalts) {
  auto& sequence = scene.CreateGameObject("Loop").AddComponent<TweenComponents::Sequence>();
  // The only step is the sequence itself, so starting that step would call Execute again without
  // end.
  sequence.SequenceList = {host::Ref<TweenComponents::Executable>(sequence)};
  sequence.Execute(true);
  EXPECT_TRUE(
      fixture.log.Contains(host::LogLevel::Error, "Infinite loop! Sequence on object (Loop) is trying to execute itself!"));
  // The sequence stays on the bad step: it is not skipped as a missing step is, and no completion
  // follows.
  EXPECT_TRUE(sequence.IsPlaying());
  EXPECT_FALSE(sequence.IsCompleted());
}

TEST_F(SequenceComponentTest, AMissingStepIsReportedAndPassedOver) {
  std::vector<host::Ref<TweenComponents::Executable>> steps = ThreeSteps();
  // Clears the middle step, so the sequence has to get from A past index 1 to C. The gap is logged
  // and adds nothing to the journal.
  steps[1] = nullptr;
  TweenComponents::Sequence& sequence = MakeSequence(steps);
  sequence.Execute(true);
  engine.RunFrames(8);
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, "Sequence on object (Sequence) has no step at index 1!"));
  EXPECT_THAT(journal, ElementsAre("Sequence:started", "A:started", "A:completed", "C:started", "C:completed",
                                   "Sequence:completed"));
}

class TweenGroupTest : public tween_test::TweenFixture {
 protected:
  // A group whose members are found among its children on creation.
  TweenGroupExecute& MakeGroup(const std::vector<FadeSettings>& members) {
    host::GameObject& object = scene.CreateGameObject("Group");
    // Kept inactive until the children and the group are in place, because the group looks for its
    // members when it wakes and would otherwise find none.
    object.SetActive(false);
    for (std::size_t i = 0; i < members.size(); ++i) {
      Watch(MakeFade(object.CreateChild("M" + std::to_string(i)), members[i]));
    }
    auto& group = object.AddComponent<TweenGroupExecute>();
    Watch(group);
    object.SetActive(true);
    return group;
  }
};

TEST_F(TweenGroupTest, TheGroupCompletesWithItsLongestMemberIgnoringDelays) {
  // M1 and M2 tie at 1 s, and the delay of M2 is not counted, so M1 decides when the group
  // completes. M2 really ends at 1.5 s, after the group.
  TweenGroupExecute& group = MakeGroup({{.duration = 0.5f}, {.duration = 1.0f}, {.duration = 1.0f, .delay = 0.5f}});
  ASSERT_EQ(group._tweensToExecute.size(), 3u);
  EXPECT_EQ(group.MaxDurationTween()->Name(), "M1") << "the earliest among equal durations";
  group.Execute(true);
  EXPECT_THAT(journal, ElementsAre("M0:started", "M1:started", "M2:started", "Group:started"));
  // M1 is done after ten frames, while M2, which waited five, is only about halfway.
  engine.RunFrames(11);
  EXPECT_TRUE(group.IsCompleted());
  EXPECT_FALSE(group._tweensToExecute[2]->IsCompleted());
  engine.RunFrames(6);
  EXPECT_THAT(journal, ElementsAre("M0:started", "M1:started", "M2:started", "Group:started", "M0:completed",
                                   "M1:completed", "Group:completed", "M2:completed"));
}

// The first run would have ended at frame 5 and the second ends at about 7. Ten frames cover both,
// so a completion left over from the first run would raise the count to 2.
TEST_F(TweenGroupTest, ARunInterruptedByAnotherCompletesOnce) {
  TweenGroupExecute& group = MakeGroup({{.duration = 0.5f}});
  group.Execute(true);
  engine.RunFrames(2);
  group.Execute(false);
  engine.RunFrames(8);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Group:completed"), 1);
}

TEST_F(TweenGroupTest, AGroupWithoutMembersNeverRuns) {
  TweenGroupExecute& group = MakeGroup({});
  group.Execute(true);
  // Not even the group's own start is reported when there is nothing to run.
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(group.MaxDurationTween(), nullptr);
}

TEST_F(TweenGroupTest, StopRewindsEveryMember) {
  // All members start at alpha 0, so a rewind is visible as a return to it after three frames of
  // fading.
  TweenGroupExecute& group = MakeGroup({{.resetOnExecute = false}, {.resetOnExecute = false}});
  group.Execute(true);
  engine.RunFrames(3);
  group.Stop();
  for (const auto& member : group._tweensToExecute) {
    // The cast holds because MakeGroup creates every member as a CanvasGroupFadeTween.
    EXPECT_FLOAT_EQ(AlphaOf(static_cast<const CanvasGroupFadeTween&>(*member)), 0.0f);
  }
}

class ChangeObjectStateTest : public tween_test::TweenFixture,
                              public ::testing::WithParamInterface<bool> {};

TEST_P(ChangeObjectStateTest, AForwardCompletionShowsAndAReverseOneHidesUnlessInversed) {
  const bool inversed = GetParam();
  CanvasGroupFadeTween& fade = MakeFade("Panel", {.duration = 0.2f});
  host::GameObject& shown = scene.CreateGameObject("Shown");
  host::GameObject& watcher = scene.CreateGameObject("Watcher");
  // Inactive while its fields are set, so that the watcher knows its tween and object by the time
  // it is enabled.
  watcher.SetActive(false);
  auto& change = watcher.AddComponent<ChangeObjectStateOnTweenComplete>();
  change._targetTween = &fade;
  change._targetObject = shown;
  change._isInversed = inversed;
  watcher.SetActive(true);
  // Runs in reverse first, since the object starts out shown. Plain: hidden after the reverse run,
  // shown after the forward one. Inversed: shown after the reverse run, hidden after the forward
  // one.
  fade.Execute(false);
  engine.RunFrames(3);
  EXPECT_EQ(shown.ActiveSelf(), inversed);
  fade.Execute(true);
  engine.RunFrames(3);
  EXPECT_EQ(shown.ActiveSelf(), !inversed);
}

INSTANTIATE_TEST_SUITE_P(Rule, ChangeObjectStateTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           // Names the two cases by the rule they test, which reads better in a
                           // report than true and false.
                           return param.param ? std::string("Inversed") : std::string("Plain");
                         });

}  // namespace

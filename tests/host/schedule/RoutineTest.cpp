/*
 * Checks when routines and delayed calls of a component run, and what stops them. The fixture puts
 * a Runner on an object and ticks once, so each test body begins at frame 1 with an empty list of
 * steps. Routines and the Runner's own update methods write to that one list, each entry tagged
 * with its frame, so a test can compare both order and timing. A frame lasts 0.1 s, which the
 * expected frame numbers rest on.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace {

using ::testing::ElementsAre;

// Notes each routine step together with the frame it ran in.
class Runner : public host::Component {
 public:
  std::vector<std::string> steps;

  void Note(const std::string& what) { steps.push_back(what + "@" + std::to_string(Engine().Time().FrameCount())); }

 protected:
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() : object(fixture.engine.Scenes().CreateScene("Test").CreateGameObject("Runner")),
                  runner(object.AddComponent<Runner>()) {
    fixture.engine.Tick();  // starts the runner
    runner.steps.clear();
  }

  // Declaration order is initialisation order: object is created through fixture, and runner is
  // added to object.
  test::TestEngine fixture;
  host::Engine& engine = fixture.engine;
  host::GameObject& object;
  Runner& runner;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenResumesAfterTheFrameUpdates) {
  // The runner is a parameter, not a capture: parameters are copied into the coroutine's frame,
  // while the lambda itself is a temporary that is gone when the routine resumes.
  runner.StartRoutine([](Runner& r) -> host::Routine {
    r.Note("begin");
    co_await host::NextFrame{};
    r.Note("next");
    co_await host::EndOfFrame{};
    r.Note("end");
  }(runner));
  EXPECT_THAT(runner.steps, ElementsAre("begin@1"));
  engine.Tick();
  EXPECT_THAT(runner.steps, ElementsAre("begin@1", "update@2", "next@2", "late@2", "end@2"));
}

TEST_F(RoutineTest, ScaledWaitsHoldWhileTimeIsStoppedAndRealWaitsDoNot) {
  runner.StartRoutine([](Runner& r) -> host::Routine {
    co_await host::WaitSeconds{0.3};
    r.Note("scaled");
  }(runner));
  runner.StartRoutine([](Runner& r) -> host::Routine {
    co_await host::WaitRealSeconds{0.3};
    r.Note("real");
  }(runner));
  // Real time still passes in frames 2 to 6, so the 0.3 s real wait ends at frame 4. The scaled
  // wait starts counting only with frame 7 and ends at frame 9.
  engine.Time().SetTimeScale(0.0f);
  engine.RunFrames(5);
  EXPECT_THAT(runner.steps, ::testing::Contains("real@4"));
  EXPECT_THAT(runner.steps, ::testing::Not(::testing::Contains(::testing::StartsWith("scaled"))));
  engine.Time().SetTimeScale(1.0f);
  engine.RunFrames(3);
  EXPECT_THAT(runner.steps, ::testing::Contains("scaled@9"));
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFirstFrameThePredicateHolds) {
  bool ready = false;
  runner.StartRoutine([](Runner& r, const bool& flag) -> host::Routine {
    co_await host::WaitUntil{[&flag] { return flag; }};
    r.Note("ready");
  }(runner, ready));
  // Frames 2 and 3 find the flag false; it is set before frame 4, which resumes the routine.
  engine.RunFrames(2);
  ready = true;
  engine.Tick();
  EXPECT_THAT(runner.steps, ::testing::Contains("ready@4"));
}

// Never finishes by itself, so a test using it can tell that something else ended it. The first
// "tick" comes one frame after the start.
host::Routine Forever(Runner& r) {
  for (;;) {
    co_await host::NextFrame{};
    r.Note("tick");
  }
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItRunningDeactivatingTheObjectStopsIt) {
  const host::RoutineHandle handle = runner.StartRoutine(Forever(runner));
  runner.SetEnabled(false);
  engine.Tick();
  EXPECT_THAT(runner.steps, ElementsAre("tick@2"));
  EXPECT_TRUE(runner.IsRoutineRunning(handle));
  object.SetActive(false);
  // Stopped without waiting for a tick.
  EXPECT_FALSE(runner.IsRoutineRunning(handle));
  object.SetActive(true);
  runner.SetEnabled(true);
  runner.steps.clear();
  engine.Tick();
  // No "tick" at frame 3: activating the object again does not bring the stopped routine back.
  EXPECT_THAT(runner.steps, ElementsAre("update@3", "late@3"));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsAnError) {
  object.SetActive(false);
  EXPECT_FALSE(runner.StartRoutine(Forever(runner)));
  EXPECT_EQ(fixture.log.Count(host::LogLevel::Error), 1);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItAtOnce) {
  const host::RoutineHandle handle = runner.StartRoutine(Forever(runner));
  host::Destroy(object);
  engine.RunFrames(2);
  // Asks the engine by handle, since runner may no longer refer to a living component.
  EXPECT_FALSE(engine.Routines().IsRunning(handle));
}

TEST_F(RoutineTest, ARoutineCanStopItself) {
  // Passed by reference because the body runs to its first wait before StartRoutine returns the
  // handle. The routine reads it only after that wait, when it has been assigned.
  host::RoutineHandle handle;
  handle = runner.StartRoutine([](Runner& r, host::RoutineHandle& self) -> host::Routine {
    co_await host::NextFrame{};
    r.Note("before stop");
    r.StopRoutine(self);
    co_await host::NextFrame{};
    r.Note("after stop");
  }(runner, handle));
  engine.RunFrames(3);
  EXPECT_THAT(runner.steps, ::testing::Contains("before stop@2"));
  EXPECT_THAT(runner.steps, ::testing::Not(::testing::Contains(::testing::StartsWith("after stop"))));
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
  runner.StartRoutine([]() -> host::Routine {
    co_await host::NextFrame{};
    throw std::runtime_error("lost the scene");
  }());
  const host::RoutineHandle survivor = runner.StartRoutine(Forever(runner));
  engine.RunFrames(2);
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, "Unhandled error in a routine of 'Runner': lost the scene"));
  EXPECT_TRUE(runner.IsRoutineRunning(survivor));
}

TEST_F(RoutineTest, DelayedCallsRunOnScaledTimeAndDieWithTheirOwner) {
  int once = 0;
  int repeated = 0;
  runner.Invoke([&] { ++once; }, 0.25f);
  runner.InvokeRepeating([&] { ++repeated; }, 0.0f, 0.2f);
  engine.Time().SetTimeScale(0.0f);
  engine.RunFrames(5);
  EXPECT_EQ(once, 0);
  EXPECT_EQ(repeated, 1) << "a repeating call with no delay is due at once";
  engine.Time().SetTimeScale(1.0f);
  // The single call is due in the third of these frames, at 0.3 s. The repeating one runs near
  // 0.2, 0.4 and 0.6 s, which with the first call makes four.
  engine.RunFrames(6);  // 0.6 s of game time
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 4);
  host::Destroy(runner);
  // Half a second more, enough for further repeats if the owner's calls had outlived it.
  engine.RunFrames(5);
  EXPECT_EQ(repeated, 4);
}

}  // namespace

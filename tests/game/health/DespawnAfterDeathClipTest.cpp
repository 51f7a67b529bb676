/*
 * Kills a unit built from in-memory content and checks how long it stays in the scene while its
 * death animation plays. The killing damage reaches the health on a child object, the animator is
 * then triggered, and the despawner waits for its configured state to finish. Missing animations,
 * endless clips and unrelated clips are covered as well. Removal is read from a reference that
 * turns false once the unit is gone.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/health/DespawnAfterDeathClip.h"
#include "game/health/HealthSystem.h"
#include "host/animation/Animator.h"
#include "host/content/Template.h"
#include "host/scene/Scene.h"
#include "support/GameEngine.h"

namespace {

// A unit of health 1 whose animator has a looping Idle, a 0.5 s Death that holds its last frame
// and a Wail that loops for ever; `despawnFields` continues the despawner's fields. Frames are
// 0.1 s.
class DespawnAfterDeathClipTest : public ::testing::Test {
 protected:
  // Both arguments are pasted into JSON: the despawner fields must be empty or begin with a comma,
  // and the animator must be empty or end with one.
  void Make(const std::string& despawnFields = "", const std::string& animator =
                                                         R"({"$type": "host::Animator", "controller": "anim/Unit"},)") {
    game.AddFile("anim/Idle", R"({"$type": "host::AnimationClip", "length": 1, "loop": true, "curves": []})");
    game.AddFile("anim/Death", R"({"$type": "host::AnimationClip", "length": 0.5, "curves": []})");
    game.AddFile("anim/Wail", R"({"$type": "host::AnimationClip", "length": 0.5, "loop": true, "curves": []})");
    // A blend time of 0 starts the triggered clip at full weight at once, so the frame counts in
    // the tests follow from clip lengths alone. Triggers work from any state, which lets one test
    // go from Death on to Wail.
    game.AddFile("anim/Unit", R"({"$type": "host::AnimatorController", "defaultState": "Idle",
      "states": [{"name": "Idle", "clip": "anim/Idle"}, {"name": "Death", "clip": "anim/Death", "holdsLastFrame": true},
                 {"name": "Wail", "clip": "anim/Wail"}],
      "transitions": [{"fromAnyState": true, "trigger": "Death", "to": "Death", "blendTime": 0},
                      {"fromAnyState": true, "trigger": "Wail", "to": "Wail", "blendTime": 0}]})");
    game.AddFile("templates/Unit", R"({"template": {"name": "Unit", "components": [)" + animator +
                                       R"({"$type": "DespawnAfterDeathClip")" + despawnFields + R"(}],
      "children": [{"name": "Health", "components": [{"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 1}]}]}})");
    unit = host::Instantiate(game.Load<host::Template>("templates/Unit"), scene);
  }
  // As the unit's animation controller would, the death trigger goes with the killing blow.
  void Die(const std::string& trigger = "Death") {
    // The animator may be absent, which one case relies on. The damage comes before the trigger,
    // so the death state has not been entered yet when the health reaches zero.
    host::Animator* animator = unit->GetComponent<host::Animator>();
    unit->Child(0).GetComponent<HealthSystemLogic::HealthSystem>()->TakeDamage(5.0f);
    if (animator != nullptr) animator->SetTrigger(trigger);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) game.engine.Tick();
  }

  test::GameEngine game;
  host::Scene& scene = game.engine.Scenes().CreateScene("scenes/Units");
  host::Ref<host::GameObject> unit;
};

TEST_F(DespawnAfterDeathClipTest, TheDeadUnitStaysUntilItsDeathClipHasPlayedToTheEnd) {
  Make();
  Frames(3);
  EXPECT_TRUE(unit) << "a living unit's idle clip never removes it";
  Die();
  Frames(4);
  EXPECT_TRUE(unit) << "0.4 s into a 0.5 s clip";
  // Six frames after death make 0.6 s, past the 0.5 s clip.
  Frames(2);
  EXPECT_FALSE(unit);
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
}

TEST_F(DespawnAfterDeathClipTest, AUnitWithNoDeathToShowGoesAtOnce) {
  struct Case {
    const char* name;
    std::string fields;
    std::string animator;
  };
  // In the second case the Death clip does get triggered, but the despawner is told to wait for
  // "Collapse", a state the controller does not have, so it must not wait at all.
  const Case cases[] = {{"no animator", "", ""},
                        {"no such state", R"(, "deathState": "Collapse")",
                         R"({"$type": "host::Animator", "controller": "anim/Unit"},)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make(c.fields, c.animator);
    Die();
    Frames(1);
    EXPECT_FALSE(unit);
  }
}

TEST_F(DespawnAfterDeathClipTest, ADeathClipThatNeverEndsIsCutShortAfterTheLongestWait) {
  // Wail wraps round every 0.5 s and this does not count as an ending. The unit is still there
  // after 0.9 s and gone after 1.1 s, on either side of the 1 s limit.
  Make(R"(, "deathState": "Wail", "longestWait": 1)");
  Die("Wail");
  Frames(9);
  EXPECT_TRUE(unit);
  Frames(2);
  EXPECT_FALSE(unit);
}

TEST_F(DespawnAfterDeathClipTest, AnotherClipEndingDoesNotRemoveTheDead) {
  // The limit of 100 s is far beyond the 2 s played here, so only a clip ending could remove the
  // unit.
  Make(R"(, "deathState": "Wail", "longestWait": 100)");
  host::Animator& animator = *unit->GetComponent<host::Animator>();
  Die("Death");
  Frames(10);
  EXPECT_TRUE(unit) << "the Death clip is not the one it waits for";
  animator.SetTrigger("Wail");
  Frames(10);
  EXPECT_TRUE(unit) << "and the looping Wail never ends";
}

}  // namespace

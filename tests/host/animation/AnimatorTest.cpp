/*
 * Checks the parameters of an animator that has no controller: reading and writing booleans,
 * setting and resetting triggers, and what is logged for names that are unknown, of the wrong type
 * or declared twice. No test runs a frame, so each call has to take effect at once, and no
 * transition is there to consume a trigger. The fixture instantiates a door with one boolean and
 * one trigger, and the tests work on that animator.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/animation/Animator.h"
#include "host/scene/Scene.h"
#include "support/MemoryContentEngine.h"

namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    // IsOpen defaults to true, so a read that returns true shows that the default was applied and
    // is not just the plain false of an unset boolean.
    game.AddFile("templates/Door", R"({"template": {"name": "Door", "components": [{"$type": "host::Animator",
      "parameters": [{"name": "IsOpen", "type": "Bool", "defaultBool": true},
                     {"name": "Slam", "type": "Trigger"}]}]}})");
    animator = host::Instantiate(game.Load<host::Template>("templates/Door"), scene).GetComponent<host::Animator>();
  }

  test::MemoryContentEngine game;
  host::Scene& scene = game.engine.Scenes().CreateScene("scenes/Doors");
  host::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BooleansStartFromTheirDefaultsAndKeepWhatIsSet) {
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->GetBool("IsOpen"));
  animator->SetBool("IsOpen", false);
  EXPECT_FALSE(animator->GetBool("IsOpen"));
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilReset) {
  EXPECT_FALSE(animator->IsTriggerSet("Slam"));
  animator->SetTrigger("Slam");
  EXPECT_TRUE(animator->IsTriggerSet("Slam"));
  animator->ResetTrigger("Slam");
  EXPECT_FALSE(animator->IsTriggerSet("Slam"));
}

TEST_F(AnimatorTest, OnlyDeclaredParametersAreDefined) {
  EXPECT_TRUE(animator->IsParameterDefined("IsOpen"));
  EXPECT_TRUE(animator->IsParameterDefined("Slam"));
  EXPECT_FALSE(animator->IsParameterDefined("IsClosed"));
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0) << "asking is not an error";
}

TEST_F(AnimatorTest, AMissingOrMistypedParameterIsAnErrorAndChangesNothing) {
  animator->SetBool("IsClosed", true);
  // Reading a parameter that does not exist gives false, also after the attempt to set it.
  EXPECT_FALSE(animator->GetBool("IsClosed"));
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, "Animator on 'Door(Clone)' has no parameter 'IsClosed'"));
  // Each type is tried with the other's setter; the value stays as it was both times.
  animator->SetTrigger("IsOpen");
  EXPECT_TRUE(animator->GetBool("IsOpen")) << "a boolean is not fired as a trigger";
  animator->SetBool("Slam", true);
  EXPECT_FALSE(animator->IsTriggerSet("Slam"));
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, "Animator parameter 'Slam' on 'Door(Clone)' is a trigger, not a bool"));
}

TEST_F(AnimatorTest, AnUnknownTriggerIsWarnedOfOncePerAnimatorAndChangesNothing) {
  animator->SetTrigger("Jump");
  // The second call must add no warning, so the count below stays at 1.
  animator->SetTrigger("Jump");
  const std::string warning = "Animator on 'Door(Clone)' has no trigger 'Jump'; setting it does nothing";
  EXPECT_EQ(game.log.Count(host::LogLevel::Warning), 1);
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Warning, warning));
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
  EXPECT_FALSE(animator->IsParameterDefined("Jump"));

  // A second door from the same template has its own record of what it warned of, which takes the
  // total from 1 to 2.
  auto* other = host::Instantiate(game.Load<host::Template>("templates/Door"), scene).GetComponent<host::Animator>();
  other->SetTrigger("Jump");
  EXPECT_EQ(game.log.Count(host::LogLevel::Warning), 2) << "each animator warns of its own";
}

TEST_F(AnimatorTest, ADuplicateDeclarationIsReportedAndTheFirstOneServes) {
  host::GameObject& object = scene.CreateGameObject("Twice");
  // Inactive while the parameters are assigned, so the animator has the whole list when it becomes
  // active.
  object.SetActive(false);
  auto& twice = object.AddComponent<host::Animator>();
  twice.parameters = {{"Run", host::AnimatorParameterType::Bool, true}, {"Run", host::AnimatorParameterType::Trigger, false}};
  object.SetActive(true);
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, "Animator on 'Twice' declares the parameter 'Run' twice; the first one is used"));
  // The first Run is a boolean that defaults to true and the second a trigger, so true can only
  // come from the first.
  EXPECT_TRUE(twice.GetBool("Run"));
}

}  // namespace

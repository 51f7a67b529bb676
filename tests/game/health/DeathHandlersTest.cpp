/*
 * Kills a unit and follows how its death handlers hide, blink and deactivate it. Handlers are
 * added while the unit is inactive, given their fields, and then switched on together with it.
 * Blinking is followed tick by tick through a timeline of visible changes, while the immediate
 * handler is checked inside the damage call itself. Frames last 0.1 s.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HealthTestSupport.h"
#include "game/health/BlinkDeactivateOnDeath.h"
#include "game/health/DespawnOnDeath.h"

namespace {

using ::testing::ElementsAre;

// A unit of health 10 with a "Model" child, whose death handlers are added while it is inactive.
class DeathHandlersTest : public ::testing::Test {
 protected:
  template <class Handler>
  Handler& AddWhileInactive() {
    // The unit is left inactive on return. The caller sets the handler's fields and then activates
    // the unit, so the handler starts with its references in place.
    unit.object.SetActive(false);
    auto& handler = unit.object.AddComponent<Handler>();
    return handler;
  }

  // Frame by frame from the death, "off"/"on" for each change of the model and "despawned" once.
  std::vector<std::string> Timeline(int frames) {
    std::vector<std::string> seen;
    // Starting states are taken before the first tick, so only changes from then on are listed.
    // ActiveSelf reads the model's own flag, so deactivating the unit above it does not count as
    // "off".
    bool modelShown = model.ActiveSelf();
    bool alive = unit.object.ActiveSelf();
    for (int frame = 1; frame <= frames; ++frame) {
      unit.fixture.engine.Tick();
      const std::string at = " " + std::to_string(frame);
      if (model.ActiveSelf() != modelShown) seen.push_back((model.ActiveSelf() ? "on" : "off") + at);
      if (unit.object.ActiveSelf() != alive) seen.push_back("despawned" + at);
      modelShown = model.ActiveSelf();
      alive = unit.object.ActiveSelf();
    }
    return seen;
  }

  test::HealthFixture unit{10.0f};
  host::GameObject& model = unit.object.CreateChild("Model");
};

TEST_F(DeathHandlersTest, BlinkingWithTheDefaultsEndsVisibleAndDespawnedAtOnePointSixSeconds) {
  auto& blink = AddWhileInactive<BlinkDeactivateOnDeath>();
  blink.healthSystem = &unit.health;
  blink.model = &model;
  unit.object.SetActive(true);
  unit.health.TakeMassiveDamage();
  // Ten frames of waiting come first, then the model toggles once per frame. Three off/on pairs
  // take frames 11 to 16, and the unit goes in the same frame as the last "on".
  EXPECT_THAT(Timeline(20), ElementsAre("off 11", "on 12", "off 13", "on 14", "off 15", "on 16", "despawned 16"));
  EXPECT_TRUE(model.ActiveSelf()) << "a reused object starts visible";
}

TEST_F(DeathHandlersTest, BlinkingNoTimesDespawnsRightAfterTheFirstWait) {
  auto& blink = AddWhileInactive<BlinkDeactivateOnDeath>();
  blink.healthSystem = &unit.health;
  blink.model = &model;
  blink.blinkCount = 0;
  unit.object.SetActive(true);
  unit.health.TakeMassiveDamage();
  // With no pairs to play, the end of the ten-frame wait is also the moment of despawning.
  EXPECT_THAT(Timeline(20), ElementsAre("despawned 10"));
}

TEST_F(DeathHandlersTest, DespawningHappensInsideTheKillingDamageBeforeItsLastHealthChange) {
  AddWhileInactive<DespawnOnDeath>();
  unit.object.SetActive(true);
  bool activeAtLastChange = true;
  // The listener samples the unit's state during the notification. The first hit leaves 6 health
  // and an active unit; the second kills, and the unit is already inactive when the change is
  // announced, with no tick in between.
  unit.health.OnHealthChanged.Add(&activeAtLastChange, [&] { activeAtLastChange = unit.object.ActiveSelf(); });
  unit.health.TakeDamage(4.0f);
  EXPECT_TRUE(activeAtLastChange);
  unit.health.TakeDamage(6.0f);
  EXPECT_FALSE(activeAtLastChange);
}

TEST_F(DeathHandlersTest, ADespawnerNamingNoHealthTakesTheFirstOneBelowIt) {
  host::GameObject& holder = unit.fixture.engine.Scenes().CreateScene("Other").CreateGameObject("Holder");
  holder.SetActive(false);
  auto& despawner = holder.AddComponent<DespawnOnDeath>();
  host::GameObject& inner = holder.CreateChild("Inner");
  auto& innerHealth = inner.AddComponent<HealthSystemLogic::HealthSystem>();
  holder.SetActive(true);
  // The health is looked up on activation, before any tick, and is found on the child because the
  // holder has none of its own.
  EXPECT_EQ(despawner.Health(), &innerHealth);
  unit.fixture.engine.Tick();
  innerHealth.TakeMassiveDamage();
  // Death of the child's health deactivates the despawner's own object, not just the child.
  EXPECT_FALSE(holder.ActiveSelf());
}

}  // namespace

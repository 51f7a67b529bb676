/*
 * Checks that a unit's death and stun start and stop the particle effects wired to them.
 * EffectsScene writes one unit as JSON, loads it through the scene system and gives access to its
 * effects and health; the tests then cause damage or raise stun events and read the particle
 * counts and the emitting flag. A burst is four particles that live for 100 seconds, so a count of
 * 8 means two plays. The last test takes a whole enemy level instead, so that the stun's timing
 * comes from the enemy itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/EnemyTestSupport.h"
#include "game/battle/StunEffect.h"
#include "game/player/UnitBase.h"
#include "host/content/SceneFiles.h"
#include "host/content/Validator.h"
#include "host/particles/ParticleEffect.h"
#include "support/GameEngine.h"

namespace {

// A burst of four long-lived particles per play, and one more play only after a stop.
const std::string kBurst =
    R"("playOnAwake": false, "looping": true, "duration": 100, "emissionRate": 0, "burstCount": 4,
       "startLifetime": 100)";

// A unit of health 1 whose death bursts "Burst" (with its child "Sparks") and whose stuns show
// "Stars"; `stunFields` continues the stun effect's object.
class EffectsScene {
 public:
  // stunFields brings its own leading comma, so the stun effect's object stays valid JSON whether
  // fields are added or not.
  explicit EffectsScene(const std::string& stunFields = R"(, "enemy": {"$ref": "unit"})") {
    game.AddFile("scenes/Unit", R"({"scene": [
      {"name": "Unit", "$id": "unit", "components": [
        {"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 1},
        {"$type": "UnitBase", "health": {"$ref": "unit"}},
        {"$type": "FallDieEffect", "healthSystem": {"$ref": "unit"}, "effect": {"$ref": "burst"}},
        {"$type": "StunEffect", "effect": {"$ref": "stars"})" +
                                    stunFields + R"(}],
       "children": [
        {"name": "Burst", "$id": "burst", "components": [{"$type": "host::ParticleEffect", )" +
                                    kBurst + R"(}],
         "children": [{"name": "Sparks", "components": [{"$type": "host::ParticleEffect", )" +
                                    kBurst + R"(}]}]},
        {"name": "Stars", "$id": "stars", "components": [{"$type": "host::ParticleEffect", )" +
                                    kBurst + R"(}]}]}]})");
    host::content::RegisterSceneFiles(engine);
    // This only requests the load; the two ticks below carry it out, which is why the unit is
    // looked up after them.
    engine.Scenes().LoadSceneAsync("scenes/Unit");
    engine.Tick();  // loads the scene
    engine.Tick();  // its first activation
    unit = engine.Scenes().FindObjectOfType<UnitBase>();
    // Failing here stops the test before an accessor below can dereference the null unit.
    if (unit == nullptr) throw std::runtime_error("the scene did not load");
  }

  // The index is the place in the unit's "children" list above: 0 is Burst, 1 is Stars. Reordering
  // that JSON list means changing the accessors too.
  host::ParticleEffect& Effect(int child) {
    return *unit->GameObject().Child(child).GetComponent<host::ParticleEffect>();
  }
  host::ParticleEffect& Burst() { return Effect(0); }
  host::ParticleEffect& Sparks() { return *Burst().GameObject().Child(0).GetComponent<host::ParticleEffect>(); }
  host::ParticleEffect& Stars() { return Effect(1); }
  HealthSystemLogic::HealthSystem& Health() { return *unit->Health(); }

  // Must stay declared before engine, which binds to a member of it during construction.
  test::GameEngine game;
  host::Engine& engine = game.engine;
  UnitBase* unit = nullptr;
};

// With a MaxHealth of 1, a hit of 5 kills at once. The first death gives 4 particles, the hit on
// the dead unit leaves 4, and the death after the revival makes 8, because the first four are
// still alive.
TEST(FallDieEffectTest, BurstsWithItsChildrenOncePerDeath) {
  EffectsScene scene;
  scene.Health().TakeDamage(5.0f);
  EXPECT_EQ(scene.Burst().Particles().size(), 4u);
  EXPECT_EQ(scene.Sparks().Particles().size(), 4u);
  // A burst that is still playing would not play again anyway; stopping it first makes the
  // unchanged count below prove that no second death was announced.
  scene.Burst().Stop();
  scene.Health().TakeDamage(5.0f);
  EXPECT_EQ(scene.Burst().Particles().size(), 4u) << "damage to the dead is no second death";
  scene.Health().Revive();
  scene.Health().TakeDamage(5.0f);
  EXPECT_EQ(scene.Burst().Particles().size(), 8u);
  EXPECT_EQ(scene.Stars().Particles().size(), 0u);
}

// The events are raised directly, so no stun duration plays a part. Ending the stun stops the
// emission but does not clear the effect: the four particles remain.
TEST(StunEffectTest, PlaysFromTheUnitsStunToItsEndAndLetsTheParticlesLiveOn) {
  EffectsScene scene;
  scene.unit->OnStunTaken.Raise();
  EXPECT_TRUE(scene.Stars().IsEmitting());
  scene.engine.Tick();
  scene.unit->OnStunEnd.Raise();
  EXPECT_FALSE(scene.Stars().IsEmitting());
  EXPECT_EQ(scene.Stars().Particles().size(), 4u);
  EXPECT_FALSE(scene.Burst().IsEmitting());
}

// The event is still raised on the unit, but the stun effect holds no reference to it. The absence
// of logged errors matters as much as the absence of particles.
TEST(StunEffectTest, WithoutAUnitItShowsNothingAndNeverFails) {
  EffectsScene scene("");
  scene.unit->OnStunTaken.Raise();
  scene.engine.Tick();
  EXPECT_FALSE(scene.Stars().IsAlive());
  EXPECT_EQ(scene.game.log.Count(host::LogLevel::Error), 0);
}

// Left out, an effect would fail inside the death or stun it shows, before the later listeners heard of it.
TEST(EnemyEffectsTest, TheFilesMustNameTheEffectsAndTheHealthButMayLeaveOutTheUnit) {
  test::GameEngine game;
  game.AddFile("ProjectSettings", R"({"$type": "host::ProjectSettings", "startScene": "scenes/Unit"})");
  game.AddFile("scenes/Unit", R"({"scene": [{"name": "Unit", "components": [
    {"$type": "FallDieEffect"}, {"$type": "StunEffect"}]}]})");
  std::vector<std::string> faults;
  // The files are validated without loading the scene. FallDieEffect, component 0, lacks two
  // references and StunEffect, component 1, lacks one; the matcher allows no further fault, so the
  // missing "enemy" must go unreported.
  for (const auto& error : host::content::ValidateContent(game.engine)) faults.push_back(error.ToString());
  const std::string none = R"(: needs a reference {"$ref": "id"}; none is given)";
  EXPECT_THAT(faults, ::testing::UnorderedElementsAre("scenes/Unit.json: $.scene[0].components[0].healthSystem" + none,
                                                      "scenes/Unit.json: $.scene[0].components[0].effect" + none,
                                                      "scenes/Unit.json: $.scene[0].components[1].effect" + none));
}

TEST(StunEffectTest, AnEnemysSecondStunRestartsTheEffectWhichStopsAtTheEndOfTheSecond) {
  enemy_test::EnemyLevel level(enemy_test::Enemy("A", 0, 0));
  enemy_test::ProbedEnemy& enemy = level.EnemyNamed("A");
  host::GameObject& stars = enemy.GameObject().CreateChild("Stars");
  stars.SetActive(false);  // set up before it would play on being enabled
  auto& effect = stars.AddComponent<host::ParticleEffect>();
  effect.playOnAwake = false;
  effect.emissionRate = 0.0f;
  effect.burstCount = 4;
  effect.duration = effect.startLifetime = 100.0f;
  stars.SetActive(true);
  auto& stun = enemy.GameObject().AddComponent<StunEffect>();
  stun.enemy = &enemy;
  stun.effect = &effect;
  level.Frames(1);
  // Frames of 0.1 s: the first stun would end 10 frames after it began, the second one 15.
  level.Head(enemy).TakeStun(1.0f);
  level.Frames(5);
  level.Head(enemy).TakeStun(1.0f);
  // Eight is the first burst of 4 plus a second one, which needs the stop in between because the
  // effect loops.
  EXPECT_EQ(effect.Particles().size(), 8u) << "stopped and played again";
  // After 9 of the second stun's 10 frames the effect still emits, although the first stun's end
  // has passed; the tenth frame stops it.
  level.Frames(9);
  EXPECT_TRUE(effect.IsEmitting());
  level.Frames(1);
  EXPECT_FALSE(effect.IsEmitting());
  EXPECT_THAT(level.journal, ::testing::Contains("A stun ends 17"));
}

}  // namespace

/*
 * Checks ParticleEffect by running an engine in fixed steps and inspecting the particles it holds.
 * Each effect is configured while its object is inactive, so playing on awake starts with the
 * final settings once the object is activated again. From there frames advance emission, ageing
 * and movement, while Play, Stop and enabling control whether the effect emits. An effect counts
 * as alive while it emits or still holds particles. The last test covers how content fields are
 * read into the effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/graphics/ReadRegisteredFields.h"
#include "host/particles/ParticleEffect.h"
#include "host/scene/Scene.h"
#include "support/TestEngine.h"

namespace {

// A loaded scene where effects are set up before they are first enabled; frames last 0.1 s.
class ParticleFixture {
 protected:
  // Switches the object off, adds and configures the effect, then restores the earlier state.
  // Adding to an active object would let the effect start playing before configure had set its
  // fields.
  template <class Configure>
  host::ParticleEffect& AddEffect(host::GameObject& object, Configure configure) {
    // Remembered so that an object which was already inactive stays inactive afterwards.
    const bool active = object.ActiveSelf();
    object.SetActive(false);
    auto& effect = object.AddComponent<host::ParticleEffect>();
    // Long enough that no particle expires during these short runs. It is set before configure
    // runs, so a test can still choose a shorter life.
    effect.startLifetime = 100.0f;
    configure(effect);
    object.SetActive(active);
    return effect;
  }
  host::ParticleEffect& AddEffect() {
    return AddEffect(root, [](host::ParticleEffect&) {});
  }

  // The order of these members matters: each reference below is initialised from the one above it,
  // and members are initialised in the order they are declared.
  test::TestEngine fixture;
  host::Engine& engine = fixture.engine;
  host::Scene& scene = engine.Scenes().CreateScene("scenes/Effects");
  host::GameObject& root = scene.CreateGameObject("Effect");
};

// Joins the shared setup to the plain test base; ParticleEmissionTest joins the same setup to the
// parameterised one.
class ParticleEffectTest : public ParticleFixture, public ::testing::Test {};

struct EmissionCase {
  const char* name;
  // Particles per second. With frames of 0.1 s, a rate of 10 gives one particle a frame. A rate of
  // 2.5 gives a quarter, so the remainder must carry over: 10 frames make 2.5 and show 2, and 20
  // frames make 5.
  float emissionRate;
  int burstCount;
  // Length of one cycle in seconds. Without looping, a rate of 10 stops after one second with 10
  // particles, even when 15 frames run.
  float duration;
  bool looping;
  int maxParticles;
  // Zero frames is a valid case: it shows that the burst comes at once on activation, before the
  // engine ticks.
  int frames;
  std::size_t expectedCount;
  bool stillEmitting;
};

class ParticleEmissionTest : public ParticleFixture, public ::testing::TestWithParam<EmissionCase> {};

TEST_P(ParticleEmissionTest, EmitsByRateAndBurstsOverItsCycles) {
  const EmissionCase& c = GetParam();
  host::ParticleEffect& effect = AddEffect(root, [&](host::ParticleEffect& e) {
    e.emissionRate = c.emissionRate;
    e.burstCount = c.burstCount;
    e.duration = c.duration;
    e.looping = c.looping;
    e.maxParticles = c.maxParticles;
  });

  engine.RunFrames(c.frames);

  EXPECT_EQ(effect.Particles().size(), c.expectedCount);
  EXPECT_EQ(effect.IsEmitting(), c.stillEmitting);
}

INSTANTIATE_TEST_SUITE_P(Particles, ParticleEmissionTest,
                         ::testing::Values(EmissionCase{"RateOverOneCycle", 10, 0, 1, false, 100, 15, 10, false},
                                           EmissionCase{"RateGoesOnWhenLooping", 10, 0, 1, true, 100, 25, 25, true},
                                           EmissionCase{"FractionsCarryOver", 2.5f, 0, 10, false, 100, 10, 2, true},
                                           EmissionCase{"FractionsAddUp", 2.5f, 0, 10, false, 100, 20, 5, true},
                                           EmissionCase{"BurstAtOnceWhenPlayed", 0, 5, 1, false, 100, 0, 5, true},
                                           EmissionCase{"BurstOnlyOnceWithoutLooping", 0, 5, 1, false, 100, 20, 5,
                                                        false},
                                           EmissionCase{"BurstAtEachCycle", 0, 3, 0.5f, true, 100, 10, 9, true},
                                           EmissionCase{"NoMoreThanThePool", 100, 5, 1, true, 20, 10, 20, true}),
                         [](const auto& emission) { return std::string(emission.param.name); });

TEST_F(ParticleEffectTest, StoppedEffectEmitsNoMoreAndItsParticlesLiveOutTheirTime) {
  // A life of 0.45 s falls between two frames, so the moment of expiry doesn't hang on float
  // rounding.
  host::ParticleEffect& effect = AddEffect(root, [](host::ParticleEffect& e) { e.startLifetime = 0.45f; });
  engine.RunFrames(10);
  std::size_t count = effect.Particles().size();
  ASSERT_GT(count, 0u);

  effect.Stop();

  EXPECT_FALSE(effect.IsEmitting());
  // Stopping ends emission but keeps the existing particles, and those keep the effect alive.
  EXPECT_TRUE(effect.IsAlive());
  for (int frame = 1; frame <= 4; ++frame) {
    engine.Tick();
    // With emission ended the count can fall or hold, but not grow.
    EXPECT_LE(effect.Particles().size(), count) << "frame " << frame;
    count = effect.Particles().size();
  }
  EXPECT_GT(count, 0u) << "the youngest particle is 0.4 s old";
  // The fifth frame takes the youngest particle to 0.5 s, past its life of 0.45 s, so the effect
  // is now empty and no longer alive.
  engine.Tick();
  EXPECT_TRUE(effect.Particles().empty());
  EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleEffectTest, PlayAndStopReachChildEffectsUnlessToldNotTo) {
  // Keeps the effects silent on activation, so whatever emits later was started by an explicit
  // Play.
  const auto idle = [](host::ParticleEffect& e) { e.playOnAwake = false; };
  host::ParticleEffect& parent = AddEffect(root, idle);
  host::ParticleEffect& child = AddEffect(root.CreateChild("Sparks"), idle);
  host::ParticleEffect& inactiveChild = AddEffect(root.CreateChild("Hidden"), idle);
  inactiveChild.GameObject().SetActive(false);
  ASSERT_FALSE(parent.IsAlive());

  parent.Play();
  EXPECT_TRUE(parent.IsEmitting());
  EXPECT_TRUE(child.IsEmitting());
  EXPECT_FALSE(inactiveChild.IsEmitting()) << "an effect that is not active does not play";

  // Passing false limits the call to this effect; without an argument, as further down, Play and
  // Stop reach the children too.
  parent.Stop(false);
  EXPECT_FALSE(parent.IsEmitting());
  EXPECT_TRUE(child.IsEmitting());
  // No frame has run since Play, so the parent holds no particles and is no longer alive once it
  // stops emitting.
  EXPECT_FALSE(parent.IsAlive(false));
  EXPECT_TRUE(parent.IsAlive(true)) << "its child still emits";

  parent.Stop();
  EXPECT_FALSE(child.IsEmitting());
  parent.Play(false);
  EXPECT_TRUE(parent.IsEmitting());
  EXPECT_FALSE(child.IsEmitting());
}

TEST_F(ParticleEffectTest, ParticlesFlyAtTheirSpeedFallAndChangeColourOverTheirLife) {
  // A single particle from one burst, with no rate, so that exactly one path and one colour can be
  // followed.
  host::ParticleEffect& flying = AddEffect(root, [](host::ParticleEffect& e) {
    e.emissionRate = 0;
    e.burstCount = 1;
    e.startSpeed = 2;
    e.startLifetime = 1;
    e.startColor = {1, 0, 0, 1};
    e.endColor = {0, 0, 1, 0};
  });
  host::ParticleEffect& falling = AddEffect(scene.CreateGameObject("Falling"), [](host::ParticleEffect& e) {
    e.emissionRate = 0;
    e.burstCount = 1;
    e.startSpeed = 0;
    e.gravity = 10;
  });

  // Five frames are 0.5 s, half of the flying particle's life.
  engine.RunFrames(5);

  ASSERT_EQ(flying.Particles().size(), 1u);
  const host::Particle& flyer = flying.Particles()[0];
  // The distance is checked and not the position, so the direction of flight is left open.
  EXPECT_NEAR(flyer.position.Magnitude(), 1.0f, 1e-4f) << "2 units a second for 0.5 s";
  // Halfway from (1, 0, 0, 1) to (0, 0, 1, 0), red, blue and alpha all stand at 0.5.
  EXPECT_NEAR(flyer.color.r, 0.5f, 1e-4f);
  EXPECT_NEAR(flyer.color.b, 0.5f, 1e-4f);
  EXPECT_NEAR(flyer.color.a, 0.5f, 1e-4f);
  ASSERT_EQ(falling.Particles().size(), 1u);
  const host::Particle& faller = falling.Particles()[0];
  // Gravity pulls along -y: 10 units per second squared over 0.5 s gives -5.
  EXPECT_NEAR(faller.velocity.y, -5.0f, 1e-4f);
  // A loose bound, because the exact drop depends on how steps are added up: the closed formula
  // gives 1.25, and updating velocity before position in each frame gives 1.5.
  EXPECT_LT(faller.position.y, -1.0f);
  EXPECT_NEAR(faller.position.x, 0.0f, 1e-6f);
}

TEST_F(ParticleEffectTest, ScaledTimeAtZeroFreezesTheEffect) {
  host::ParticleEffect& effect = AddEffect(root, [](host::ParticleEffect& e) { e.gravity = 5; });
  engine.RunFrames(3);
  // Copied out, so the frames that follow can't change the values compared against.
  const std::vector<host::Particle> before(effect.Particles().begin(), effect.Particles().end());

  // Frames still run at a time scale of 0, but no scaled time passes, so nothing may be emitted,
  // moved or aged.
  engine.Time().SetTimeScale(0);
  engine.RunFrames(5);

  ASSERT_EQ(effect.Particles().size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(effect.Particles()[i].position, before[i].position);
    EXPECT_EQ(effect.Particles()[i].age, before[i].age);
  }
  engine.Time().SetTimeScale(1);
  engine.Tick();
  // With time running again, one frame is enough to emit more; the pause must not leave the effect
  // stuck.
  EXPECT_GT(effect.Particles().size(), before.size());
}

TEST_F(ParticleEffectTest, WorldSpaceParticlesStayWhereTheyWereEmittedAndLocalOnesFollowTheObject) {
  for (const bool worldSpace : {true, false}) {
    SCOPED_TRACE(worldSpace ? "world space" : "local space");
    host::GameObject& object = scene.CreateGameObject("Moving");
    // Must come before AddEffect, because the burst is emitted there, when the object is activated
    // again.
    object.Transform().SetPosition({1, 2, 3});
    host::ParticleEffect& effect = AddEffect(object, [&](host::ParticleEffect& e) {
      e.worldSpace = worldSpace;
      e.emissionRate = 0;
      e.burstCount = 1;
      e.startSpeed = 0;
    });

    // Moved with no frame in between and a start speed of 0, so the object's own move is all that
    // can make the two modes differ.
    object.Transform().SetPosition({5, 0, 0});

    ASSERT_EQ(effect.Particles().size(), 1u);
    const host::Vector3 expected = worldSpace ? host::Vector3{1, 2, 3} : host::Vector3{5, 0, 0};
    // In world space the particle stays at (1, 2, 3), where it was emitted; in local space it is
    // carried along to (5, 0, 0).
    EXPECT_EQ(effect.WorldPosition(effect.Particles()[0]), expected);
  }
}

TEST_F(ParticleEffectTest, DisablingClearsTheEffectAndEnablingPlaysItAgainWhenSetToPlayOnAwake) {
  host::ParticleEffect& effect = AddEffect(root, [](host::ParticleEffect& e) {
    e.emissionRate = 0;
    e.burstCount = 4;
    e.looping = false;
  });
  engine.Tick();

  // Disabling drops the particles as well as the emission, unlike Stop, which lets them live out
  // their time.
  effect.SetEnabled(false);
  EXPECT_FALSE(effect.IsAlive());
  effect.Play();
  EXPECT_FALSE(effect.IsEmitting()) << "a disabled effect does not play";

  effect.SetEnabled(true);
  // Exactly one new burst of 4: the earlier particles are gone, and the Play call made while
  // disabled was not saved up for later.
  EXPECT_EQ(effect.Particles().size(), 4u);
  EXPECT_TRUE(effect.IsEmitting());

  // With this off, activating the object again starts nothing, and the particles were already
  // cleared when it was switched off.
  effect.playOnAwake = false;
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleEffectTest, ContentFieldsReachTheEffect) {
  host::ParticleEffect& effect = AddEffect();

  // A fatal failure inside a helper returns from the helper alone, so this wrapper is needed to
  // end the test before the checks below read unset fields.
  ASSERT_NO_FATAL_FAILURE(graphics_test::ReadRegisteredFields(engine, "host::ParticleEffect",
                                                              {{"duration", 2.5},
                                                               {"looping", false},
                                                               {"playOnAwake", false},
                                                               {"emissionRate", 12},
                                                               {"burstCount", 7},
                                                               {"startLifetime", 0.75},
                                                               {"startSpeed", 3},
                                                               {"startSize", 0.5},
                                                               {"startColor", {1, 0.5, 0}},
                                                               {"endColor", {0, 0, 1, 0.25}},
                                                               {"gravity", 9.5},
                                                               {"shapeRadius", 0.25},
                                                               {"maxParticles", 40},
                                                               {"worldSpace", false}},
                                                              effect));

  // The fractional inputs, such as 2.5, 0.75 and 0.25, have exact float forms, so equality without
  // a tolerance is sound.
  EXPECT_EQ(effect.duration, 2.5f);
  EXPECT_FALSE(effect.looping);
  EXPECT_FALSE(effect.playOnAwake);
  EXPECT_EQ(effect.emissionRate, 12.0f);
  EXPECT_EQ(effect.burstCount, 7);
  EXPECT_EQ(effect.startLifetime, 0.75f);
  EXPECT_EQ(effect.startSpeed, 3.0f);
  EXPECT_EQ(effect.startSize, 0.5f);
  // The content gives three components here, and the missing alpha is read as 1; endColor gives
  // all four and keeps its own alpha.
  EXPECT_EQ(effect.startColor, (host::Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(effect.endColor, (host::Color{0, 0, 1, 0.25f}));
  EXPECT_EQ(effect.gravity, 9.5f);
  EXPECT_EQ(effect.shapeRadius, 0.25f);
  EXPECT_EQ(effect.maxParticles, 40);
  EXPECT_FALSE(effect.worldSpace);
}

}  // namespace

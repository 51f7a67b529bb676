/*
 * Checks which events shake the camera, how the shake fades and that it leaves the camera exactly
 * where it belongs. ShakeLevel supplies a small level with a shake component and a hit zone on the
 * player; the tests cause damage or an explosion, tick the engine and compare camera positions.
 * The shake is an offset laid over the camera's place for part of a frame, so the moment at which
 * a position is read matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/services/CameraController.h"
#include "game/flow/services/CameraShake.h"
#include "game/health/HealthBarSupport.h"
#include "game/health/HitZone.h"
#include "game/player/HitEffects.h"
#include "host/camera/CameraFit.h"
#include "host/platform/Screen.h"

namespace {

// Finer than the test engine's own frame, to follow the swing.
constexpr float kFrame = 1.0f / 60.0f;

// The bar level (its camera, player and enemies) with a camera shake of 0.3 s.
class ShakeLevel : public health_test::BarLevel {
 public:
  // At 60 frames a second the 0.3 s shake lasts 18 frames; the frame counts in the tests below are
  // chosen around that.
  ShakeLevel()
      : BarLevel(R"({"name": "Shake", "components": [{"$type": "CameraShake", "duration": 0.3, "amplitude": 0.2}]},)") {
    camera = &CameraController::MainCamera()->Transform();
    // The zone needs the player's health before the first hit, since TakeDamage is called on the
    // zone and not on the health.
    auto& zone = player->GameObject().AddComponent<HitZone>();
    zone.healthSystem = player->Health();
    playerZone = &zone;
  }

  HitZone& EnemyZone() { return *HealthOf("Orc").GetComponent<HitZone>(); }

  host::Transform* camera = nullptr;
  HitZone* playerZone = nullptr;
};

// Compares without tolerance. A camera that drifted by a rounding error with each shake would fail
// here.
void ExpectSamePlace(host::Vector3 actual, host::Vector3 expected) {
  EXPECT_EQ(actual.x, expected.x);
  EXPECT_EQ(actual.y, expected.y);
  EXPECT_EQ(actual.z, expected.z);
}

TEST(CameraShakeTest, AHitOnThePlayerMovesTheCameraForAMomentAndPutsItBackExactly) {
  ShakeLevel level;
  const host::Vector3 placed = level.camera->Position();
  std::vector<host::Vector3> seenByTheFrame;
  // Records the camera in the middle of every frame. After a tick the camera is displaced, yet
  // this stage must see the undisturbed place, so the offset has to be lifted before it and laid
  // on again later.
  level.engine.Stage(host::FrameStage::Contacts).Add(&seenByTheFrame, [&] {
    seenByTheFrame.push_back(level.camera->Position());
  });

  level.playerZone->TakeDamage(1.0f);
  level.engine.Time().SetTimeScale(0.0f);  // the defeat stands the game still; the shake still ends
  std::vector<float> offsets;
  // 17 frames are 0.283 s, just inside the 0.3 s. The two further ticks below reach 0.317 s, when
  // the shake is over.
  for (int frame = 0; frame < 17; ++frame) {
    level.engine.Tick(kFrame);
    offsets.push_back(host::Vector3::Distance(level.camera->Position(), placed));
  }

  EXPECT_GT(offsets.front(), 0.05f);
  EXPECT_LT(offsets.back(), offsets.front()) << "the shake dies down";
  level.engine.Tick(kFrame);
  level.engine.Tick(kFrame);
  ExpectSamePlace(level.camera->Position(), placed);
  for (const host::Vector3 seen : seenByTheFrame) ExpectSamePlace(seen, placed);
}

struct TriggerCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture and get the level as
  // their argument.
  void (*trigger)(ShakeLevel&);
  bool shakes;
};

class ShakeTriggerTest : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(ShakeTriggerTest, OnlyThePlayersHitsAndExplosionsShakeTheCamera) {
  ShakeLevel level;
  const host::Vector3 placed = level.camera->Position();
  GetParam().trigger(level);
  level.engine.Tick();
  // The limit of 0.01 is small beside the amplitude of 0.2, so one tick is enough to tell a shake
  // from a camera at rest.
  EXPECT_EQ(host::Vector3::Distance(level.camera->Position(), placed) > 0.01f, GetParam().shakes);
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, ShakeTriggerTest,
    ::testing::Values(
        TriggerCase{"PlayerHit", [](ShakeLevel& l) { l.playerZone->TakeDamage(1.0f, {0, 1, 0}); }, true},
        TriggerCase{"ExplosionAnywhere",
                    [](ShakeLevel& l) {
                      // Set off 30 units along z with a radius of only 0.5: the shake does not
                      // depend on anything being near the blast.
                      Tallowick::Pinecrest::HitSystem::IndirectHitExplosion explosion;
                      explosion.radius = 0.5f;
                      explosion.ApplyHit(l.engine, {0, 0, 30});
                    },
                    true},
        TriggerCase{"EnemyHit", [](ShakeLevel& l) { l.EnemyZone().TakeDamage(5.0f, {-2, 1, 12}); }, false},
        TriggerCase{"PlayerBurning", [](ShakeLevel& l) { l.playerZone->TakeDOT(1.0f, 1.0f); }, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(CameraShakeTest, TheCameraFitPlacingTheCameraMidShakeIsWhereItSettles) {
  ShakeLevel level;
  auto& fit = level.camera->GameObject().AddComponent<host::CameraFit>();
  fit.Frame({-3, 0, 10}, {3, 3, 16});
  // Subscribed again after the fit, so the fit places the camera before the shake lifts its offset.
  auto* shake = level.engine.Scenes().FindObjectOfType<CameraShake>();
  shake->SetEnabled(false);
  shake->SetEnabled(true);
  level.playerZone->TakeDamage(1.0f);
  // Five frames take 0.083 s, so the resize below falls in the middle of the 0.3 s shake.
  for (int frame = 0; frame < 5; ++frame) level.engine.Tick(kFrame);
  level.engine.Service<host::Screen>().SetSize(720, 1280);  // refitted at the start of the next frame
  for (int frame = 0; frame < 5; ++frame) level.engine.Tick(kFrame);
  // The ten fine frames add up to just 0.167 s; these longer default frames let the shake run out.
  level.engine.RunFrames(5);

  const host::Vector3 settled = level.camera->Position();
  // Fitting again with the shake over gives the place for the new screen size. Had the shake
  // restored the place from before the resize, the two positions would differ.
  fit.Fit();
  ExpectSamePlace(settled, level.camera->Position());
}

}  // namespace

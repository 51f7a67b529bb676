/*
 * Checks that a hit on an enemy in the shipped game reaches the mixer as exactly one clip, and
 * that damage over time adds none. The fixture loads level 0, runs half a second and then pulls
 * samples out of the mixer by hand, so a test can compare what would be heard with the clip's own
 * samples. That works only once the mixer has been drained of earlier sounds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/battle/EnemyEntityBase.h"
#include "game/flow/services/GameSounds.h"
#include "game/health/HitZone.h"
#include "host/audio/Mixer.h"
#include "support/ShippedGame.h"

namespace {

struct BattleSoundCase {
  const char* name;
  bool onTheHead;
  float damage;
  Sound heard;
};

class BattleSoundsTest : public ::testing::TestWithParam<BattleSoundCase> {
 protected:
  BattleSoundsTest() {
    game.LoadLevel(0);
    game.RunSeconds(0.5f);  // the units' health is set on their first frames
  }

  // The mix of the next `frames` samples, as a recording sink hears it.
  std::vector<float> Heard(std::size_t frames) {
    std::vector<float> heard(frames);
    game.engine.Service<host::audio::Mixer>().Mix(heard.data(), heard.size());
    return heard;
  }

  test::ShippedGame game;
};

TEST_P(BattleSoundsTest, AHitOnAnEnemyPlaysItsSound) {
  auto& enemy = game.Find<EnemyEntityBase>();
  HitZone* zone = GetParam().onTheHead ? enemy.HeadHitzone() : enemy.DefaultHitZone();
  ASSERT_NE(zone, nullptr);
  // Mixing 48000 samples away first keeps earlier sounds out of both the playing count and the 200
  // samples compared below.
  Heard(48000);  // whatever the level started with
  zone->TakeDamage(GetParam().damage, zone->Transform().Position());

  EXPECT_EQ(game.engine.Service<host::audio::Mixer>().PlayingCount(), 1u);
  const std::vector<float> heard = Heard(200);
  const std::vector<float>& clip = game.engine.Service<GameSounds>().Clip(GetParam().heard).samples;
  EXPECT_EQ(heard, std::vector<float>(clip.begin(), clip.begin() + 200)) << "the hit's clip and nothing else";
}

// Both cases deal the same 1.0 damage, so only the zone struck can account for the different clip.
INSTANTIATE_TEST_SUITE_P(Hits, BattleSoundsTest,
                         ::testing::Values(BattleSoundCase{"OnTheBody", false, 1.0f, Sound::Hit},
                                           BattleSoundCase{"OnTheHead", true, 1.0f, Sound::HeadHit}),
                         [](const auto& param) { return std::string(param.param.name); });

// Burning would buzz for as long as it lasts.
TEST(BattleSoundsSilenceTest, DamageWithoutAHitPlaysNothing) {
  test::ShippedGame game;
  game.LoadLevel(0);
  game.RunSeconds(0.5f);
  auto& mixer = game.engine.Service<host::audio::Mixer>();
  // Nothing is drained in this test, so the count is compared with its earlier value and not with
  // 0.
  const std::size_t before = mixer.PlayingCount();
  game.Find<EnemyEntityBase>().GetComponent<HitZone>()->TakeDOT(10.0f, 0.5f);
  game.RunSeconds(0.6f);
  EXPECT_EQ(mixer.PlayingCount(), before);
}

}  // namespace

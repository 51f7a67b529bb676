/*
 * Checks that things happening in a level of the shipped game, such as a button tap, a change of
 * coins or a stun, are each heard as one particular clip at one particular gain. Each case
 * supplies a function that makes the event happen. The fixture has by then loaded level 2 and
 * drained the mixer, so the test can demand a single playing sound and compare the next samples
 * with the clip.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/battle/EnemyEntityBase.h"
#include "game/economy/PlayerResourcesManager.h"
#include "game/flow/services/GameSounds.h"
#include "host/audio/Mixer.h"
#include "support/MenuTaps.h"
#include "support/ShippedGame.h"

namespace {

struct HeardCase {
  const char* name;
  std::function<void(test::ShippedGame&)> happen;
  Sound heard;
  float gain;
};

class HeardSoundTest : public ::testing::TestWithParam<HeardCase> {
 protected:
  HeardSoundTest() {
    game.LoadLevel(2);
    game.RunSeconds(0.5f);
    Heard(48000);  // whatever the level started with
  }

  // The mix of the next `frames` samples, as a recording sink hears it.
  std::vector<float> Heard(std::size_t frames) {
    std::vector<float> heard(frames);
    game.engine.Service<host::audio::Mixer>().Mix(heard.data(), heard.size());
    return heard;
  }

  test::ShippedGame game;
};

TEST_P(HeardSoundTest, WhatHappensIsHeardAsItsSoundAlone) {
  GetParam().happen(game);

  EXPECT_EQ(game.engine.Service<host::audio::Mixer>().PlayingCount(), 1u);
  const std::vector<float> heard = Heard(400);
  const std::vector<float>& clip = game.engine.Service<GameSounds>().Clip(GetParam().heard).samples;
  // The tolerance allows for the rounding of the gain, unlike a comparison of unscaled samples.
  // ASSERT stops at the first wrong sample, where EXPECT could report up to 400 failures for one
  // wrong clip.
  for (std::size_t i = 0; i < heard.size(); ++i) {
    ASSERT_NEAR(heard[i], clip[i] * GetParam().gain, 1e-6f) << "sample " << i;
  }
}

// The button is the only case below full gain: a clip sample of 0.8 must be heard as 0.4. The two
// coin cases differ in the call and in the sign, with +12 expecting CoinCount and -3 expecting
// Purchase.
INSTANTIATE_TEST_SUITE_P(
    Happenings, HeardSoundTest,
    ::testing::Values(
        HeardCase{"AButtonTaken", [](test::ShippedGame& game) { test::Click(game, MenuAction::Pause); }, Sound::Button,
                  0.5f},
        HeardCase{"CoinsEarned",
                  [](test::ShippedGame& game) { game.Find<PlayerResourcesManager>().AddValuePers("coins", 12); },
                  Sound::CoinCount, 1.0f},
        HeardCase{"CoinsSpent",
                  [](test::ShippedGame& game) {
                    auto& wallet = game.Find<PlayerResourcesManager>();
                    wallet.SetValuePers("coins", -3);
                  },
                  Sound::Purchase, 1.0f},
        HeardCase{"AnEnemyStunned", [](test::ShippedGame& game) { game.Find<EnemyEntityBase>().TakeStun(1.0f); },
                  Sound::Stun, 1.0f}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace

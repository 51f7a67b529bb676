/*
 * Checks how the mixer adds, scales, clips, loops and drops sounds, and what the synthesised clips
 * must satisfy. The mixer tests take the service out of a fresh test engine, set volumes or
 * switches, play clips that mostly hold one constant value, and read samples back through Pull.
 * With such clips the level heard tells which of them are sounding. Pulling moves playback on, so
 * the order of plays and pulls decides each expected index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/audio/Mixer.h"
#include "host/audio/Synth.h"
#include "support/TestEngine.h"

namespace {

using host::audio::AudioClip;
using host::audio::Mixer;

AudioClip Constant(float value, std::size_t samples) { return AudioClip{std::vector<float>(samples, value)}; }

// The mixer as the audio device's thread sees it: each pull is what a recording sink hears.
class MixerTest : public ::testing::Test {
 protected:
  // Each call moves playback on by this many samples, so a test's next pull carries on where the
  // last one ended.
  std::vector<float> Pull(std::size_t frames) {
    std::vector<float> heard(frames);
    mixer.Mix(heard.data(), heard.size());
    return heard;
  }

  test::TestEngine fixture;
  Mixer& mixer = fixture.engine.Service<Mixer>();
};

TEST_F(MixerTest, OverlappingSoundsAddUpEachToItsOwnEndAndTheSumIsClipped) {
  const AudioClip longer = Constant(0.25f, 100);
  const AudioClip shorter = Constant(0.5f, 40);
  mixer.Play(longer);
  // Uses up 10 of the longer clip's 100 samples, so in the next pull it ends at index 90 while the
  // shorter one spans 0 to 39.
  Pull(10);
  mixer.Play(shorter);
  const std::vector<float> heard = Pull(100);
  EXPECT_FLOAT_EQ(heard[0], 0.75f) << "both at once";
  EXPECT_FLOAT_EQ(heard[39], 0.75f);
  EXPECT_FLOAT_EQ(heard[40], 0.25f) << "the shorter one has ended";
  EXPECT_FLOAT_EQ(heard[89], 0.25f);
  EXPECT_FLOAT_EQ(heard[90], 0.0f) << "the longer one ended 90 samples into this pull";
  EXPECT_EQ(mixer.PlayingCount(), 0u);

  const AudioClip loud = Constant(0.8f, 10);
  // 0.8 + 0.8 is 1.6, which must come out as 1.0.
  mixer.Play(loud);
  mixer.Play(loud);
  EXPECT_FLOAT_EQ(Pull(1)[0], 1.0f) << "clipped, not wrapped";
}

struct SilenceCase {
  const char* name;
  bool soundOn;
  float volume;
};

class MixerSilenceTest : public MixerTest, public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(MixerSilenceTest, IsSilent) {
  const AudioClip clip = Constant(0.5f, 50);
  mixer.SetSoundEnabled(GetParam().soundOn);
  mixer.SetSoundVolume(GetParam().volume);
  mixer.Play(clip);
  const std::vector<float> heard = Pull(50);
  EXPECT_TRUE(std::all_of(heard.begin(), heard.end(), [](float sample) { return sample == 0.0f; }));
}

// Each case leaves the other setting at full, so the silence can come from one setting alone.
INSTANTIATE_TEST_SUITE_P(Settings, MixerSilenceTest,
                         ::testing::Values(SilenceCase{"VolumeZero", true, 0.0f}, SilenceCase{"SoundOff", false, 1.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MixerTest, SwitchingSoundOffStopsWhatPlaysAndAVolumeScalesIt) {
  const AudioClip clip = Constant(0.5f, 100);
  mixer.SetSoundVolume(0.5f);
  mixer.Play(clip, 0.5f);
  // Sample 0.5 times sound volume 0.5 times the play's own volume 0.5.
  EXPECT_FLOAT_EQ(Pull(1)[0], 0.125f);
  mixer.SetSoundEnabled(false);
  EXPECT_EQ(mixer.PlayingCount(), 0u);
  EXPECT_FLOAT_EQ(Pull(1)[0], 0.0f);
}

TEST_F(MixerTest, WhenEveryVoiceIsBusyTheOldestGivesWay) {
  std::vector<AudioClip> clips;
  // One clip more than there are voices, each at its own level so that the sum shows which was
  // dropped. All are made before the first Play, so a growing vector cannot move a clip the mixer
  // was given.
  for (std::size_t i = 0; i <= Mixer::kVoices; ++i) clips.push_back(Constant(0.001f * static_cast<float>(i + 1), 1000));
  for (const AudioClip& clip : clips) mixer.Play(clip);
  EXPECT_EQ(mixer.PlayingCount(), Mixer::kVoices);
  float all = 0.0f;
  for (std::size_t i = 1; i <= Mixer::kVoices; ++i) all += 0.001f * static_cast<float>(i + 1);
  EXPECT_NEAR(Pull(1)[0], all, 1e-5f) << "the first clip's voice went to the last";
}

TEST_F(MixerTest, TheMusicLoopsUnderTheSoundsAndIsSilentWhileSwitchedOff) {
  AudioClip music{{0.1f, 0.2f, 0.3f}};
  mixer.SetMusicVolume(1.0f);
  mixer.PlayMusic(&music);
  // Seven samples of a three-sample loop: indices 3 and 6 both fall on its first sample.
  const std::vector<float> heard = Pull(7);
  EXPECT_FLOAT_EQ(heard[3], 0.1f) << "round again";
  EXPECT_FLOAT_EQ(heard[6], 0.1f);
  mixer.SetMusicEnabled(false);
  EXPECT_FLOAT_EQ(Pull(1)[0], 0.0f);
}

TEST(SynthTest, ClipsLastTheirLengthStayWithinRangeAndEndInSilence) {
  const AudioClip tone = host::audio::Tone(440.0f, 220.0f, 0.3f, 0.01f, 0.2f);
  const AudioClip noise = host::audio::Noise(4000.0f, 200.0f, 0.2f, 0.0f, 0.1f, 7);
  for (const AudioClip* clip : {&tone, &noise}) {
    EXPECT_NEAR(clip->Seconds(), clip == &tone ? 0.3f : 0.2f, 1e-3f);
    EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(), [](float s) { return std::abs(s) <= 1.0f; }));
    EXPECT_EQ(clip->samples.back(), 0.0f) << "no click at the end";
    EXPECT_GT(*std::max_element(clip->samples.begin(), clip->samples.end()), 0.05f) << "something to hear";
  }
  EXPECT_EQ(host::audio::Noise(4000.0f, 200.0f, 0.2f, 0.0f, 0.1f, 7).samples, noise.samples) << "the same seed";
  // 0.1 s plus the 0.3 s of a tone gives 0.4 s: the second tone starts at 0.1 s, over the first,
  // instead of after it.
  const AudioClip both = host::audio::Sequence({&tone, &tone}, 0.1f);
  EXPECT_NEAR(both.Seconds(), 0.4f, 1e-3f);
  const AudioClip loud = Constant(0.7f, 10);
  EXPECT_EQ(host::audio::Together({&loud, &loud}).samples, std::vector<float>(10, 1.0f)) << "clipped where they add up";
}

}  // namespace

/*
 * Synthesizes the effects and the music in the constructor, so playing one later only passes a
 * finished clip to the engine's mixer. Effects sit in an array indexed by their Sound value, and
 * the music is a clip of its own. Compound sounds are built from short parts, layered with
 * Together or chained with Sequence.
 */
#include "game/flow/services/GameSounds.h"

#include <array>

#include "host/Engine.h"
#include "host/audio/Mixer.h"
#include "host/audio/Synth.h"

using host::audio::AudioClip;
using host::audio::Noise;
using host::audio::Sequence;
using host::audio::Together;
using host::audio::Tone;
using host::audio::Wave;

namespace {

// A note of the music: a soft triangle with a quick rise and a long fall.
AudioClip Note(float hz, float seconds) { return Tone(hz, hz, seconds, 0.01f, seconds * 0.8f, Wave::Triangle); }

// Four bars of a calm loop: a chord and a bass note a bar, an arpeggio over them.
AudioClip Music() {
  // Seconds. Each arpeggio note gets a quarter of it, 0.5 s, so four notes fill the bar and four
  // bars make a loop of 8 s.
  constexpr float kBar = 2.0f;
  // Frequencies in Hz, one row a bar, lowest note first. The bass and the arpeggio are both
  // derived from the row, so changing a chord here changes them together.
  const float chords[4][3] = {
      {261.6f, 329.6f, 392.0f}, {220.0f, 261.6f, 329.6f}, {174.6f, 220.0f, 261.6f}, {196.0f, 246.9f, 293.7f}};
  std::array<AudioClip, 4> bars;
  for (std::size_t bar = 0; bar < bars.size(); ++bar) {
    // Half the frequency is an octave down: 261.6 Hz in the first bar gives a bass of 130.8 Hz.
    const AudioClip bass = Note(chords[bar][0] / 2.0f, kBar);
    const AudioClip a = Note(chords[bar][0], kBar / 4.0f);
    const AudioClip b = Note(chords[bar][1], kBar / 4.0f);
    const AudioClip c = Note(chords[bar][2], kBar / 4.0f);
    // The arpeggio tops out on the chord's middle note an octave up, 659.2 Hz in the first bar.
    const AudioClip d = Note(chords[bar][1] * 2.0f, kBar / 4.0f);
    const AudioClip arpeggio = Sequence({&a, &b, &c, &d}, kBar / 4.0f, 0.25f);
    bars[bar] = Together({&bass, &arpeggio}, 0.5f);
  }
  return Sequence({&bars[0], &bars[1], &bars[2], &bars[3]}, kBar);
}

}  // namespace

GameSounds::GameSounds(host::Engine& engine) : engine_(engine), music_(Music()) {
  // Clip looks a sound up by the same cast. A new Sound value needs its own call here, or its slot
  // keeps a default-constructed clip.
  const auto set = [this](Sound sound, AudioClip clip) { clips_[static_cast<std::size_t>(sound)] = std::move(clip); };
  set(Sound::Throw, Noise(600.0f, 3000.0f, 0.18f, 0.03f, 0.12f, 11));
  // Shared by both hit sounds: the knock over it makes the plain hit, the ping the head hit.
  const AudioClip thud = Tone(180.0f, 90.0f, 0.16f, 0.002f, 0.08f);
  const AudioClip knock = Noise(2500.0f, 800.0f, 0.08f, 0.0f, 0.04f, 23);
  set(Sound::Hit, Together({&thud, &knock}, 0.8f));
  const AudioClip ping = Tone(1200.0f, 1500.0f, 0.22f, 0.002f, 0.12f);
  set(Sound::HeadHit, Together({&thud, &ping}, 0.7f));
  set(Sound::EnemyDeath, Tone(420.0f, 110.0f, 0.45f, 0.01f, 0.3f, Wave::Square));
  set(Sound::PlayerHurt, Tone(140.0f, 100.0f, 0.3f, 0.005f, 0.2f, Wave::Square));
  const AudioClip twirlHigh = Tone(1300.0f, 1000.0f, 0.08f, 0.003f, 0.05f, Wave::Triangle);
  const AudioClip twirlLow = Tone(1000.0f, 800.0f, 0.08f, 0.003f, 0.05f, Wave::Triangle);
  set(Sound::Stun, Sequence({&twirlHigh, &twirlLow, &twirlHigh, &twirlLow}, 0.07f, 0.6f));
  set(Sound::Explosion, Noise(1800.0f, 120.0f, 0.9f, 0.005f, 0.45f, 37));
  // Three rising notes for the win; the loss below uses three falling ones, set further apart.
  const AudioClip c = Note(523.3f, 0.25f);
  const AudioClip e = Note(659.3f, 0.25f);
  const AudioClip g = Note(784.0f, 0.5f);
  set(Sound::Win, Sequence({&c, &e, &g}, 0.14f, 0.8f));
  const AudioClip high = Note(392.0f, 0.3f);
  const AudioClip middle = Note(311.1f, 0.3f);
  const AudioClip low = Note(233.1f, 0.6f);
  set(Sound::Lose, Sequence({&high, &middle, &low}, 0.22f, 0.8f));
  set(Sound::Button, Tone(900.0f, 700.0f, 0.05f, 0.001f, 0.035f, Wave::Triangle));
  const AudioClip paid = Note(880.0f, 0.12f);
  const AudioClip got = Note(1318.5f, 0.2f);
  set(Sound::Purchase, Sequence({&paid, &got}, 0.08f, 0.8f));
  const AudioClip coinLow = Tone(1568.0f, 1568.0f, 0.08f, 0.001f, 0.06f);
  const AudioClip coinHigh = Tone(2093.0f, 2093.0f, 0.25f, 0.001f, 0.2f);
  set(Sound::CoinCount, Sequence({&coinLow, &coinHigh}, 0.06f, 0.5f));
}

void GameSounds::Play(Sound sound, float volume) { engine_.Service<host::audio::Mixer>().Play(Clip(sound), volume); }

void GameSounds::StartMusic() { engine_.Service<host::audio::Mixer>().PlayMusic(&music_); }

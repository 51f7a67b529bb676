#pragma once

#include <array>
#include <cstddef>

#include "host/audio/AudioClip.h"

namespace host {
class Engine;
}

enum class Sound {
  Throw,
  Hit,
  HeadHit,
  EnemyDeath,
  PlayerHurt,
  Stun,
  Explosion,
  Win,
  Lose,
  Button,
  Purchase,
  CoinCount,
  Count
};

// The game's sounds and its music, made by the synthesizer once per engine, played through the
// engine's mixer.
class GameSounds {
 public:
  explicit GameSounds(host::Engine& engine);

  void Play(Sound sound, float volume = 1.0f);
  // Loops the music under the sounds from its start.
  void StartMusic();
  const host::audio::AudioClip& Clip(Sound sound) const { return clips_[static_cast<std::size_t>(sound)]; }

 private:
  host::Engine& engine_;
  std::array<host::audio::AudioClip, static_cast<std::size_t>(Sound::Count)> clips_;
  host::audio::AudioClip music_;
};

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "host/audio/AudioClip.h"

namespace host {
class Engine;
}

namespace host::audio {

// Mixes the sounds that play at once, and one looping music track, into the samples an audio
// device asks for. Sound effects and music each have a switch and a volume. Playing takes no
// storage: a fixed set of voices, the oldest giving way when all are busy. The device pulls the mix
// from its own thread; every call is safe from any thread.
class Mixer {
 public:
  static constexpr std::size_t kVoices = 24;

  explicit Mixer(Engine&) {}

  // Starts a clip, at `volume` times the sound volume; nothing while sound effects are off. The
  // clip must outlive its playing.
  void Play(const AudioClip& clip, float volume = 1.0f);
  // Loops a clip as the music from its start; none stops the music.
  void PlayMusic(const AudioClip* loop);

  void SetSoundEnabled(bool enabled);
  void SetSoundVolume(float volume);
  void SetMusicEnabled(bool enabled);
  void SetMusicVolume(float volume);
  bool SoundEnabled() const;
  float SoundVolume() const;
  bool MusicEnabled() const;
  float MusicVolume() const;
  // Sounds playing now, the music aside.
  std::size_t PlayingCount() const;

  // Writes `frames` mono samples of the mix to `out`, moving every voice on; clipped to -1..1.
  void Mix(float* out, std::size_t frames);

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    std::size_t at = 0;
    float volume = 0.0f;
    std::uint64_t started = 0;  // which play it is, for the oldest to give way
  };

  mutable std::mutex mutex_;
  std::array<Voice, kVoices> voices_{};
  std::uint64_t plays_ = 0;
  const AudioClip* music_ = nullptr;
  std::size_t musicAt_ = 0;
  bool soundEnabled_ = true;
  float soundVolume_ = 1.0f;
  bool musicEnabled_ = true;
  float musicVolume_ = 0.5f;
};

}  // namespace host::audio

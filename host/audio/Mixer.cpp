/*
 * Sums a fixed set of voices and one looping track into the caller's buffer, with all state behind
 * a single mutex. Play fills a voice slot; Mix reads from it, moves it on and clears it at the
 * clip's end, which makes the slot free again. Clips are held by pointer, the music too, so they
 * must stay alive and unchanged while in use.
 */
#include "host/audio/Mixer.h"

#include <algorithm>

namespace host::audio {

namespace {
float Clamped(float volume) { return std::clamp(volume, 0.0f, 1.0f); }
}  // namespace

void Mixer::Play(const AudioClip& clip, float volume) {
  std::scoped_lock lock(mutex_);
  if (!soundEnabled_ || clip.samples.empty()) return;
  Voice* free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& voice) { return voice.clip == nullptr; });
  if (free == voices_.end()) {
    // With no free slot, the voice with the lowest play number, the one started longest ago, is
    // cut off and reused.
    free = std::min_element(voices_.begin(), voices_.end(),
                            [](const Voice& a, const Voice& b) { return a.started < b.started; });
  }
  *free = {&clip, 0, Clamped(volume), ++plays_};
}

void Mixer::PlayMusic(const AudioClip* loop) {
  std::scoped_lock lock(mutex_);
  // An empty loop counts as none, because Mix wraps the music cursor with a modulo by the sample
  // count.
  music_ = loop != nullptr && !loop->samples.empty() ? loop : nullptr;
  musicAt_ = 0;
}

void Mixer::SetSoundEnabled(bool enabled) {
  std::scoped_lock lock(mutex_);
  soundEnabled_ = enabled;
  // Switched off, what plays stops too.
  if (!enabled) voices_.fill({});
}

void Mixer::SetSoundVolume(float volume) {
  std::scoped_lock lock(mutex_);
  soundVolume_ = Clamped(volume);
}

void Mixer::SetMusicEnabled(bool enabled) {
  std::scoped_lock lock(mutex_);
  musicEnabled_ = enabled;
}

void Mixer::SetMusicVolume(float volume) {
  std::scoped_lock lock(mutex_);
  musicVolume_ = Clamped(volume);
}

bool Mixer::SoundEnabled() const {
  std::scoped_lock lock(mutex_);
  return soundEnabled_;
}

float Mixer::SoundVolume() const {
  std::scoped_lock lock(mutex_);
  return soundVolume_;
}

bool Mixer::MusicEnabled() const {
  std::scoped_lock lock(mutex_);
  return musicEnabled_;
}

float Mixer::MusicVolume() const {
  std::scoped_lock lock(mutex_);
  return musicVolume_;
}

std::size_t Mixer::PlayingCount() const {
  std::scoped_lock lock(mutex_);
  return static_cast<std::size_t>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& voice) { return voice.clip != nullptr; }));
}

void Mixer::Mix(float* out, std::size_t frames) {
  std::scoped_lock lock(mutex_);
  std::fill(out, out + frames, 0.0f);
  for (Voice& voice : voices_) {
    if (voice.clip == nullptr) continue;
    const std::vector<float>& samples = voice.clip->samples;
    // The subtraction cannot wrap below zero: Play refuses empty clips, and a voice is cleared as
    // soon as its cursor reaches the end.
    const std::size_t count = std::min(frames, samples.size() - voice.at);
    const float gain = voice.volume * soundVolume_;
    for (std::size_t i = 0; i < count; ++i) out[i] += samples[voice.at + i] * gain;
    voice.at += count;
    if (voice.at >= samples.size()) voice = {};
  }
  if (music_ != nullptr) {
    const std::vector<float>& samples = music_->samples;
    // Music that is switched off still moves its cursor, so switching it on again resumes further
    // along the loop.
    const float gain = musicEnabled_ ? musicVolume_ : 0.0f;
    for (std::size_t i = 0; i < frames; ++i) {
      out[i] += samples[musicAt_] * gain;
      musicAt_ = (musicAt_ + 1) % samples.size();
    }
  }
  for (std::size_t i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace host::audio

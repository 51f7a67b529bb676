/*
 * Builds clips in memory by computing every sample. Tone and Noise each run one loop that shapes a
 * raw source, an oscillator or filtered random numbers, with the shared Envelope. Sequence and
 * Together add finished clips into a new one and leave their inputs unchanged.
 */
#include "host/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host::audio {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

std::size_t SamplesOf(float seconds) { return static_cast<std::size_t>(std::max(0.0f, seconds) * kSampleRate); }

// The time of a clip's last sample.
float LastSampleTime(const AudioClip& clip) {
  return clip.samples.empty() ? 0.0f : static_cast<float>(clip.samples.size() - 1) / kSampleRate;
}

// The loudness at `t` seconds: up over the attack, then down to a tenth every `decay` seconds;
// the last hundredth of a second fades to nothing, so that no clip ends in a click.
float Envelope(float t, float last, float attack, float decay) {
  // With an attack of 0.1 and a decay of 0.5, the level is 0.5 at 0.05 s, 1 at 0.1 s and 0.1 at
  // 0.6 s, before the closing fade.
  float level = attack > 0.0f && t < attack ? t / attack : 1.0f;
  if (decay > 0.0f && t > attack) level *= std::pow(0.1f, (t - attack) / decay);
  const float tail = last - t;
  if (tail < 0.01f) level *= std::max(0.0f, tail / 0.01f);
  return level;
}

float WaveAt(Wave wave, float phase) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Square:
      return phase < 0.5f ? 0.6f : -0.6f;
    case Wave::Triangle:
      return 4.0f * std::abs(phase - 0.5f) - 1.0f;
  }
  return 0.0f;
}

}  // namespace

AudioClip Tone(float startHz, float endHz, float seconds, float attack, float decay, Wave wave) {
  AudioClip clip;
  clip.samples.resize(SamplesOf(seconds));
  const float last = LastSampleTime(clip);
  float phase = 0.0f;
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // `seconds` is above zero here: a length of zero or less gives no samples, so the loop does
    // not run.
    const float hz = startHz + (endHz - startHz) * (t / seconds);
    clip.samples[i] = WaveAt(wave, phase) * Envelope(t, last, attack, decay);
    // The phase is accumulated step by step, not computed from `hz * t`, so the wave stays
    // continuous while the pitch glides.
    phase = std::fmod(phase + hz / kSampleRate, 1.0f);
  }
  return clip;
}

AudioClip Noise(float startHz, float endHz, float seconds, float attack, float decay, std::uint32_t seed) {
  AudioClip clip;
  clip.samples.resize(SamplesOf(seconds));
  const float last = LastSampleTime(clip);
  // Xorshift maps zero to zero, which would turn the noise into a constant, so seed 0 becomes 1
  // and both give the same clip.
  std::uint32_t state = seed != 0 ? seed : 1;
  float filtered = 0.0f;
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
    const float t = static_cast<float>(i) / kSampleRate;
    const float cutoff = startHz + (endHz - startHz) * (t / seconds);
    // A one-pole low-pass: how much of the new sample passes at this cut-off.
    const float pass = 1.0f - std::exp(-kTwoPi * cutoff / kSampleRate);
    filtered += pass * (white - filtered);
    clip.samples[i] = filtered * Envelope(t, last, attack, decay);
  }
  return clip;
}

AudioClip Sequence(std::initializer_list<const AudioClip*> clips, float gap, float gain) {
  AudioClip out;
  std::size_t start = 0;
  for (const AudioClip* clip : clips) {
    out.samples.resize(std::max(out.samples.size(), start + clip->samples.size()), 0.0f);
    for (std::size_t i = 0; i < clip->samples.size(); ++i) out.samples[start + i] += clip->samples[i] * gain;
    // Two one-second clips with a gap of 0.25 start at samples 0 and 12000 and give 60000 samples;
    // a negative gap counts as zero.
    start += SamplesOf(gap);
  }
  for (float& sample : out.samples) sample = std::clamp(sample, -1.0f, 1.0f);
  return out;
}

AudioClip Together(std::initializer_list<const AudioClip*> clips, float gain) { return Sequence(clips, 0.0f, gain); }

}  // namespace host::audio

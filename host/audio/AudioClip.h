#pragma once

#include <vector>

namespace host::audio {

// Samples a second of every clip and of the mix.
inline constexpr int kSampleRate = 48000;

// A sound as mono samples from -1 to 1 at kSampleRate.
struct AudioClip {
  std::vector<float> samples;

  float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(kSampleRate); }
};

}  // namespace host::audio

#pragma once

#include <cstdint>
#include <initializer_list>

#include "host/audio/AudioClip.h"

namespace host::audio {

enum class Wave { Sine, Square, Triangle };

// A tone gliding from `startHz` to `endHz` over `seconds`, rising over `attack` seconds and dying
// away exponentially after it (`decay`: seconds for the sound to fall to a tenth; 0 holds it).
AudioClip Tone(float startHz, float endHz, float seconds, float attack, float decay, Wave wave = Wave::Sine);
// White noise through a low-pass filter whose cut-off glides from `startHz` to `endHz`, with the
// same envelope as a tone; the same seed gives the same noise.
AudioClip Noise(float startHz, float endHz, float seconds, float attack, float decay, std::uint32_t seed);
// The clips one after the other, each `gap` seconds after the start of the one before (overlapping
// when it is shorter than they last), at `gain`; where they add up past -1..1 they are clipped.
AudioClip Sequence(std::initializer_list<const AudioClip*> clips, float gap, float gain = 1.0f);
// The clips played together, at `gain`.
AudioClip Together(std::initializer_list<const AudioClip*> clips, float gain = 1.0f);

}  // namespace host::audio

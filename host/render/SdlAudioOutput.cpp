/*
 * Connects the mixer to SDL's audio callback: the constructor opens a device and starts it, after
 * which SDL calls Pull whenever it needs samples.
 */
#include "host/render/SdlAudioOutput.h"

#include <SDL2/SDL.h>

#include <string>

#include "host/audio/Mixer.h"
#include "host/core/Log.h"

namespace host::render {

namespace {

// Runs on SDL's audio thread. SDL counts in bytes and the mixer in samples, so 4096 bytes ask for
// 1024 floats.
void Pull(void* mixer, Uint8* stream, int bytes) {
  static_cast<audio::Mixer*>(mixer)->Mix(reinterpret_cast<float*>(stream),
                                         static_cast<std::size_t>(bytes) / sizeof(float));
}

}  // namespace

SdlAudioOutput::SdlAudioOutput(audio::Mixer& mixer, Log& log) : mixer_(mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Warning(std::string("No sound: SDL audio does not start (") + SDL_GetError() + ").");
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = audio::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  wanted.callback = &Pull;
  wanted.userdata = &mixer_;
  // Passing no allowed changes makes SDL convert to the hardware's format itself, so Pull can rely
  // on mono floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    log.Warning(std::string("No sound: there is no audio device to play on (") + SDL_GetError() + ").");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // SDL opens devices paused.
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
  // Zero means the constructor left no subsystem to quit.
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace host::render

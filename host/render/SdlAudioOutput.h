#pragma once

#include <cstdint>

namespace host {
class Log;
}

namespace host::audio {
class Mixer;
}

namespace host::render {

// Plays a mixer through the system's default audio device. Without a device the game runs silent,
// saying so once as a warning. The mixer must outlive the output.
class SdlAudioOutput {
 public:
  SdlAudioOutput(audio::Mixer& mixer, Log& log);
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool IsOpen() const { return device_ != 0; }

 private:
  audio::Mixer& mixer_;
  std::uint32_t device_ = 0;
};

}  // namespace host::render

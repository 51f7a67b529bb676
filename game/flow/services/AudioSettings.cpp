/*
 * Reads and writes the sound fields of the saved settings directly and holds no copy of its own.
 * Each setter stores its value first, then Changed sends all three values to the mixer and saves
 * them. Creation runs Apply alone, which touches the mixer but not the save.
 */
#include "game/flow/services/AudioSettings.h"

#include <algorithm>

#include "game/persistence/StrongboxEntity.h"
#include "host/Engine.h"
#include "host/audio/Mixer.h"
#include "host/content/TypeBuilder.h"

using Tallowick::Strongbox::StrongboxEntity;

namespace {
Tallowick::Strongbox::SubDatas::SettingsInfo& Saved() { return StrongboxEntity::Save().Settings; }
}  // namespace

void AudioSettings::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<AudioSettings>("AudioSettings");
}

bool AudioSettings::IsSoundOn() const { return Saved().isSoundOn; }
// Clamped on reading as well as on writing, so a stored 150 reaches the mixer as 1.0 rather than
// 1.5.
int AudioSettings::SoundVolumePercent() const { return std::clamp(Saved().soundVolumePercent, 0, 100); }
bool AudioSettings::IsMusicOn() const { return Saved().isMusicOn; }

void AudioSettings::SetSoundOn(bool on) {
  Saved().isSoundOn = on;
  Changed();
}

void AudioSettings::SetSoundVolumePercent(int percent) {
  Saved().soundVolumePercent = std::clamp(percent, 0, 100);
  Changed();
}

void AudioSettings::SetMusicOn(bool on) {
  Saved().isMusicOn = on;
  Changed();
}

void AudioSettings::Apply() {
  auto& mixer = Engine().Service<host::audio::Mixer>();
  mixer.SetSoundEnabled(IsSoundOn());
  mixer.SetSoundVolume(static_cast<float>(SoundVolumePercent()) / 100.0f);
  mixer.SetMusicEnabled(IsMusicOn());
}

void AudioSettings::Changed() {
  Apply();
  StrongboxEntity::SaveChanged();
}

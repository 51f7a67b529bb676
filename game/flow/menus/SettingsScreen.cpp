/*
 * Shows the saved vibration, sound, volume and music settings and stores the player's changes.
 * Each handler passes the new value to its owner, the haptics manager or the audio settings, and
 * then redraws the whole screen from what those report. The controls are set without notifying, so
 * a redraw never comes back as a change. Handlers are attached only while the screen is enabled.
 */
#include "game/flow/menus/SettingsScreen.h"

#include <cmath>
#include <string>

#include "game/flow/services/AudioSettings.h"
#include "game/flow/services/HapticsManager.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"

namespace {

constexpr host::Color kOn{0.25f, 0.62f, 0.36f, 1.0f};
constexpr host::Color kOff{0.32f, 0.34f, 0.4f, 1.0f};

// A switch shows its state in its words and its colour.
void ShowSwitch(host::ui::Toggle& toggle, host::ui::Text* state, bool on) {
  // A notifying setter would call the change handler, which redraws and would end up here again.
  toggle.SetIsOnWithoutNotify(on);
  if (state != nullptr) state->SetText(on ? "On" : "Off");
  if (auto* image = toggle.GetComponent<host::ui::Image>()) image->color = on ? kOn : kOff;
}

}  // namespace

void SettingsScreen::RegisterType(host::content::TypeRegistry& registry) {
  using host::content::Required;
  // The four controls are required; the texts beside them are optional and are checked before each
  // use.
  registry.Component<SettingsScreen>("SettingsScreen")
      .Field("vibration", &SettingsScreen::vibration, Required())
      .Field("vibrationState", &SettingsScreen::vibrationState)
      .Field("sound", &SettingsScreen::sound, Required())
      .Field("soundState", &SettingsScreen::soundState)
      .Field("volume", &SettingsScreen::volume, Required())
      .Field("volumeState", &SettingsScreen::volumeState)
      .Field("music", &SettingsScreen::music, Required())
      .Field("musicState", &SettingsScreen::musicState);
}

void SettingsScreen::OnInject(host::DiContainer& container) { audio = container.Resolve<AudioSettings>(); }

void SettingsScreen::OnEnable() {
  // Drawn before the handlers are attached, so the controls already hold the saved values when
  // they begin to listen.
  ShowSaved();
  vibration->onValueChanged.Add(this, &SettingsScreen::Vibration_OnChanged);
  sound->onValueChanged.Add(this, &SettingsScreen::Sound_OnChanged);
  volume->onValueChanged.Add(this, &SettingsScreen::Volume_OnChanged);
  music->onValueChanged.Add(this, &SettingsScreen::Music_OnChanged);
}

// At teardown the controls may be gone before the screen.
void SettingsScreen::OnDisable() {
  if (auto* toggle = vibration.Get()) toggle->onValueChanged.Remove(this, &SettingsScreen::Vibration_OnChanged);
  if (auto* toggle = sound.Get()) toggle->onValueChanged.Remove(this, &SettingsScreen::Sound_OnChanged);
  if (auto* slider = volume.Get()) slider->onValueChanged.Remove(this, &SettingsScreen::Volume_OnChanged);
  if (auto* toggle = music.Get()) toggle->onValueChanged.Remove(this, &SettingsScreen::Music_OnChanged);
}

void SettingsScreen::ShowSaved() {
  ShowSwitch(*vibration, vibrationState.Get(), HapticsManager::IsHapticsAllowed());
  ShowSwitch(*sound, soundState.Get(), audio->IsSoundOn());
  ShowSwitch(*music, musicState.Get(), audio->IsMusicOn());
  const int percent = audio->SoundVolumePercent();
  // The slider counts in tenths of the full volume: 70 percent sits at 7.
  volume->SetValueWithoutNotify(static_cast<float>(percent) / 10.0f);
  if (host::ui::Text* state = volumeState.Get()) state->SetText(std::to_string(percent) + " %");
}

void SettingsScreen::Vibration_OnChanged(bool on) {
  HapticsManager::SetHapticsEnabled(on);
  // Reads the setting back instead of trusting the toggle, so the screen shows what was actually
  // stored.
  ShowSaved();
}

void SettingsScreen::Sound_OnChanged(bool on) {
  audio->SetSoundOn(on);
  ShowSaved();
}

void SettingsScreen::Volume_OnChanged(float tenths) {
  // Rounds rather than cuts: a slider at 6.99999 gives 69.9999, which is stored as 70 and not 69.
  audio->SetSoundVolumePercent(static_cast<int>(std::lround(tenths * 10.0f)));
  ShowSaved();
}

void SettingsScreen::Music_OnChanged(bool on) {
  audio->SetMusicOn(on);
  ShowSaved();
}

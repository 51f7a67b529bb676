#pragma once

#include "host/core/Ref.h"
#include "host/scene/Component.h"

class AudioSettings;

namespace host::ui {
class Slider;
class Text;
class Toggle;
}  // namespace host::ui
namespace host::content {
class TypeRegistry;
}

// The settings screen's controls: vibration, sound effects and their volume, music. They show the
// saved settings when the screen opens, and each change is applied and saved at once.
class SettingsScreen : public host::Component {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<host::ui::Toggle> vibration;
  host::Ref<host::ui::Text> vibrationState;
  host::Ref<host::ui::Toggle> sound;
  host::Ref<host::ui::Text> soundState;
  // In steps of a tenth.
  host::Ref<host::ui::Slider> volume;
  host::Ref<host::ui::Text> volumeState;
  host::Ref<host::ui::Toggle> music;
  host::Ref<host::ui::Text> musicState;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  void ShowSaved();
  void Vibration_OnChanged(bool on);
  void Sound_OnChanged(bool on);
  void Volume_OnChanged(float tenths);
  void Music_OnChanged(bool on);

  host::Ref<AudioSettings> audio;
};

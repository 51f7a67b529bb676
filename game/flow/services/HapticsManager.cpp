/*
 * Keeps an allowed flag for each engine, and PlayVibration reaches the haptics device only while
 * that flag is set. SetHapticsEnabled is the one place that changes the flag, and it brings the
 * device and the save into line with it. The static calls look both services up through the
 * current engine, so callers need no reference to the component.
 */
#include "game/flow/services/HapticsManager.h"

#include "game/persistence/StrongboxEntity.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

namespace {
struct HapticsState {
  explicit HapticsState(host::Engine&) {}
  bool isHapticsAllowed = true;
  host::Ref<HapticsManager> _instance;  // kept as the facade's own; nothing reads it
};

HapticsState& HapticsSwitch() { return host::Engine::Current().Service<HapticsState>(); }
host::Haptics& Device() { return host::Engine::Current().Service<host::Haptics>(); }
}  // namespace

void HapticsManager::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<HapticsManager>("HapticsManager");
}

void HapticsManager::OnInject(host::DiContainer&) { HapticsSwitch()._instance = this; }

void HapticsManager::OnCreate() {
  // Loading goes through the full setter, so it also stores the same value again and calls
  // SaveChanged.
  SetHapticsEnabled(Tallowick::Strongbox::StrongboxEntity::Save().Settings.isVibrationAllowed);
}

void HapticsManager::SetHapticsEnabled(bool state) {
  HapticsSwitch().isHapticsAllowed = state;
  Device().SetActive(state);
  Tallowick::Strongbox::StrongboxEntity::Save().Settings.isVibrationAllowed = state;
  Tallowick::Strongbox::StrongboxEntity::SaveChanged();
}

void HapticsManager::PlayMinorHaptic() { PlayVibration(host::HapticPattern::LightImpact); }

void HapticsManager::PlayVibration(host::HapticPattern type) {
  if (HapticsSwitch().isHapticsAllowed) Device().Play(type);
}

bool HapticsManager::IsHapticsAllowed() { return HapticsSwitch().isHapticsAllowed; }

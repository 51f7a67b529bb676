/*
 * Keeps one countdown to an object's removal, started on enabling and dropped on disabling or by
 * CancelDespawn.
 */
#include "game/uikit/FleetingObject.h"

#include "game/uikit/Extensions.h"
#include "host/content/TypeBuilder.h"

void FleetingObject::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<FleetingObject>("FleetingObject").Field("defaultDespawnTime", &FleetingObject::defaultDespawnTime);
}

void FleetingObject::OnEnable() {
  Invoke([this] { Despawn(); }, defaultDespawnTime);
}

void FleetingObject::OnDisable() { CancelInvoke(); }

void FleetingObject::SetRemainingLifetime(float time) {
  // Without this the old countdown would still fire: with 5 seconds pending and 8 asked for, the
  // object would go at 5.
  CancelInvoke();
  if (time > 0.0f) {
    Invoke([this] { Despawn(); }, time);
  } else {
    Despawn();
  }
}

void FleetingObject::CancelDespawn() { CancelInvoke(); }

void FleetingObject::Despawn() { ExtensionSceneObject::Despawn(GameObject(), true); }

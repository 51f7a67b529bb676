#pragma once

#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Removes its object after a lifetime of game time: back to its pool, or deactivated.
class FleetingObject : public host::Component {
 public:
  void SetRemainingLifetime(float time);
  void CancelDespawn();
  void Despawn();

  static void RegisterType(host::content::TypeRegistry& registry);

  float defaultDespawnTime = 5.0f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }
};

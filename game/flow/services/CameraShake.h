#pragma once

#include "game/health/HealthAffectInfo.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"
#include "host/scene/Transform.h"

class PlayerEntity;

namespace host::content {
class TypeRegistry;
}

// Shakes the main camera for a moment when a hit strikes the player and when an explosion goes off. The shake
// is an offset laid over the camera's own placement after every update and lifted again at the start of the
// next frame, so the fit that places the camera, and the input that aims through it, always find it where it
// stands. It runs on real time, so a shake begun as the level ends still settles while the game stands still.
class CameraShake : public host::Component {
 public:
  // A stronger shake takes over from a weaker one under way.
  void Shake(float strength);

  static void RegisterType(host::content::TypeRegistry& registry);

  float duration = 0.3f;
  // World units along the camera's right and up axes, for a strength of 1 at the start of the shake.
  float amplitude = 0.12f;
  float frequency = 18.0f;
  float playerHitStrength = 1.0f;
  float explosionStrength = 1.6f;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  void Player_OnDamaged(HealthAffectInfo& info);
  void Explosion_OnExploded(host::Vector3 point);
  // Puts the camera back on its placement, unless something else has placed it since the offset went on.
  void Lift();
  float StrengthLeft() const;

  host::Ref<PlayerEntity> player;
  host::Ref<host::Transform> shaken_;
  host::Vector3 placement_;
  host::Vector3 offsetPosition_;
  bool offsetOn_ = false;
  float strength_ = 0.0f;
  float elapsed_ = 0.0f;
};

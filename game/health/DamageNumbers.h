#pragma once

#include <vector>

#include "game/health/HealthAffectInfo.h"
#include "game/health/HitZone.h"
#include "game/health/UnitHeads.h"
#include "game/uikit/ObjectPoolController.h"
#include "game/uikit/PoolableObjectData.h"
#include "host/camera/Camera.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"
#include "host/graphics/WorldText.h"

class EnemiesController;
class PlayerEntity;

namespace host::content {
class TypeRegistry;
}

// In the world: every hit on the player or an enemy shows its damage as a pooled text that rises from the
// struck point, a little towards the camera so the unit's body does not hide it, and fades; a hit on a unit's
// head is larger, coloured apart and marked "!". Damage no hit brought (decay, damage over time) shows
// nothing, so a burning unit is not buried in numbers.
class DamageNumbers : public host::Component {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  // A pooled object carrying a host::WorldText.
  const Quillworks::ObjectPool::PoolableObjectData* numberData = nullptr;
  // In seconds of real time, so numbers still finish while the game stands still at a level's end.
  float lifetime = 0.8f;
  // In world units, over the whole lifetime.
  float riseDistance = 0.9f;
  // How far in front of the struck point, towards the camera, a number stands.
  float towardCamera = 0.6f;
  // The share of the lifetime after which the number fades out.
  float fadeFrom = 0.5f;
  // World heights of the letters.
  float fontSize = 0.45f;
  float headFontSize = 0.6f;
  host::Color color = host::Color::White();
  host::Color headColor{1.0f, 0.78f, 0.1f};

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override;
  // The struck point moved towards the camera, where the number starts.
  host::Vector3 StartOf(host::Vector3 struck);
  void OnUpdate() override;

 private:
  struct Rising {
    host::Ref<host::WorldText> text;
    host::Vector3 origin;
    host::Color color;
    float elapsed = 0.0f;
  };

  void ListenToEnemies();
  void Listen(HealthSystemLogic::HealthSystem* health);
  void Unit_OnDamaged(HealthAffectInfo& info);
  // False once the number has run its time and gone back to the pool.
  bool Step(Rising& number, float deltaTime);

  host::Ref<EnemiesController> roster;
  host::Ref<Quillworks::ObjectPool::ObjectPoolController> _poolController;
  host::Ref<host::Camera> cam;
  UnitHeads heads;
  std::vector<Rising> rising;
};

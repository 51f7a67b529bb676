#pragma once

#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/scene/Component.h"
#include "host/scene/Transform.h"
#include "host/tween/Tween.h"

namespace host::content {
class TypeRegistry;
}

// Spins a transform endlessly about a random axis, by a random angle per loop.
class TweenRotator : public host::Component {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  host::Vector2 tempoLimimts{60.0f, 179.9f};
  float singularRotationTime = 0.33f;
  host::Ref<host::Transform> target;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  host::tween::Tween tween;
};

#pragma once

#include "host/math/Vector3.h"
#include "host/scene/Component.h"

namespace host {

namespace content {
class TypeRegistry;
}

// Where a blob shadow lies in a frame: a soft dark disc on the ground.
struct ShadowSpot {
  Vector3 centre;
  float radius = 0.0f;
  float alpha = 0.0f;
};

// A soft round shadow on the ground straight under its object. It shrinks and fades as the object
// rises, so that a player sees at a glance which lane a unit stands in and where a throw in flight
// is over the field.
class BlobShadow final : public Component {
 public:
  // Size and darkness with the object on the ground.
  float radius = 0.5f;
  float opacity = 0.45f;
  // The world height the shadow lies on.
  float groundHeight = 0.0f;
  // At this height above the ground, and higher, the shadow is at its smallest and faintest.
  float fadeHeight = 6.0f;

  ShadowSpot Spot() const;

  static void RegisterType(content::TypeRegistry& registry);

 protected:
  void OnInject(DiContainer& container) override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }
};

}  // namespace host

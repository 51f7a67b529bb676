#pragma once

#include "host/math/Color.h"
#include "host/scene/Component.h"

namespace host {

class DiContainer;

namespace content {
class TypeRegistry;
}

// The built-in shapes, centred on their object and sized by its transform: a box 1 across each way, a sphere 1
// across, a capsule and a cylinder 1 across and 2 tall along y, a plane 10 by 10 in x and z facing up (+y).
enum class PrimitiveShape { Box, Sphere, Capsule, Cylinder, Plane };

// Shows its object as a primitive shape of one colour, lit by the scene's light.
class MeshRenderer final : public Component {
 public:
  PrimitiveShape shape = PrimitiveShape::Box;
  Color color = Color::White();
  bool visible = true;

  static void RegisterType(content::TypeRegistry& registry);

 protected:
  void OnInject(DiContainer& container) override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }
};

}  // namespace host

#pragma once

#include <array>
#include <string>

#include "host/math/Color.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"

namespace host {

class DiContainer;

namespace content {
class TypeRegistry;
}
namespace ui {
struct Sprite;
}

// A picture on a quad in the world, `size` world units across (times the object's scale) and
// centred on its object: facing the camera, or lying in its object's x-y plane. Drawn see-through
// after the solid objects, farthest first, over what it stands in front of.
class SpriteRenderer final : public Component {
 public:
  const ui::Sprite* sprite = nullptr;  // none: a plain quad of the colour
  Color color = Color::White();
  Vector2 size{1.0f, 1.0f};
  bool faceCamera = true;

  std::string SpriteName() const;
  void SetSpriteName(std::string name);

  // Bottom left, bottom right, top right, top left, in the world; a sprite that faces the camera
  // spans the camera's `right` and `up`.
  std::array<Vector3, 4> Corners(Vector3 cameraRight, Vector3 cameraUp) const;

  static void RegisterType(content::TypeRegistry& registry);

 protected:
  void OnInject(DiContainer& container) override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }
};

}  // namespace host

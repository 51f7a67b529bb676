#pragma once

#include "host/physics/Collider.h"

namespace host::physics {

// The local axis a capsule's height runs along.
enum class CapsuleDirection { X, Y, Z };

// A capsule: a cylinder of the given radius capped by half spheres, `height` long from tip to tip. The
// height scales with its object's scale along the direction axis, the radius with the larger of the other
// two; a height below twice the radius leaves a sphere.
class CapsuleCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  float Height() const { return height_; }
  void SetHeight(float height);
  CapsuleDirection Direction() const { return direction_; }
  void SetDirection(CapsuleDirection direction);

 protected:
  LocalShape OwnShape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace host::physics

#pragma once

#include "host/physics/Collider.h"

namespace host::physics {

// A sphere; its radius grows with the largest of its object's scale axes.
class SphereCollider final : public Collider {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  LocalShape OwnShape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace host::physics

#pragma once

#include "host/physics/Collider.h"

namespace host::physics {

// A box of the given size, turned and scaled with its object.
class BoxCollider final : public Collider {
 public:
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size);

 protected:
  LocalShape OwnShape() const override;

 private:
  Vector3 size_ = Vector3::One();
};

}  // namespace host::physics

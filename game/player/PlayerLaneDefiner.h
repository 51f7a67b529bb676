#pragma once

#include "host/math/Vector3.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Marks the player's lane: its position is the lane's centre, its right direction the lane's axis.
class PlayerLaneDefiner : public host::Component {
 public:
  float HalfWidth() const { return halfWidth; }
  host::Vector3 LeftEdge() const;
  host::Vector3 RightEdge() const;

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  float halfWidth = 3.0f;
};

#pragma once

#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// The enemy grid's geometry: lanes one behind the other, each with the same number of cells. Its
// transform gives the origin, the across-lane axis (right) and the lane-to-lane axis (forward).
class EnemyLaneDefiner : public host::Component {
 public:
  int LanesCount() const { return lanesCount; }
  int CellsInLane() const { return cellsInLane; }
  float HalfWidth() const { return halfWidth; }
  float Separation() const { return separation; }

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  int lanesCount = 5;
  int cellsInLane = 4;
  float halfWidth = 3.0f;
  float separation = 2.0f;
};

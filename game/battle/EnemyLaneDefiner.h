#pragma once

#include "game/battle/EnemyGridGeometry.h"
#include "host/math/Vector3.h"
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
  // Where cell x of lane y stands, from the transform as it is now: the first cell of a lane
  // `halfWidth` left of its middle line, the last as far right, lane y `separation` * y ahead.
  host::Vector3 CellCentre(int x, int y) const;
  EnemyGridGeometry Geometry() const;

  // More lanes than this and the camera, framing them all on a phone held upright, shows units
  // too small to aim at.
  static constexpr int kMostLanesFramed = 6;

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  int lanesCount = 5;
  int cellsInLane = 4;
  float halfWidth = 3.0f;
  float separation = 2.0f;
};

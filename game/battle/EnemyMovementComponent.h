#pragma once

#include "host/scene/Component.h"

// Moves one enemy from cell to cell of the enemy grid. So far only what the grid needs: a mover
// is the holder of a cell reservation.
class EnemyMovementComponent : public host::Component {
 protected:
  bool TakesFrameSteps() const override { return false; }
};

#pragma once

#include "host/math/Vector3.h"

// The cells of an enemy grid: lanes one behind the other along `forward`, each with the same
// number of cells across `right`, from the first cell of the first lane `halfWidth` left of
// `origin`. Shared by the lane definer in play and by the content check of the levels.
struct EnemyGridGeometry {
  int lanes = 0;
  int cellsInLane = 0;
  float halfWidth = 0.0f;
  float separation = 0.0f;
  host::Vector3 origin;
  host::Vector3 right = host::Vector3::Right();
  host::Vector3 forward = host::Vector3::Forward();

  struct Cell {
    int x = 0;  // across the lane, from 0
    int y = 0;  // the lane, from 0
    float distance = 0.0f;
  };

  host::Vector3 CellCentre(int x, int y) const;
  // The cell whose centre is nearest to `point` on the ground (heights do not count).
  Cell NearestCell(host::Vector3 point) const;
  // How far from a cell's centre a unit may stand and still be on it: half the smaller spacing.
  float CellReach() const;
};

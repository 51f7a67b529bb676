/*
 * A start point and a direction that the constructor normalises, so the parameter of GetPoint
 * measures distance along the line.
 */
#pragma once

#include "host/math/Vector3.h"

namespace host {

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();

  constexpr Ray() = default;
  Ray(Vector3 rayOrigin, Vector3 rayDirection) : origin(rayOrigin), direction(rayDirection.Normalized()) {}

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace host

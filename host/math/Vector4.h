/*
 * A four-component float vector that gives vector_ops its Dot and operators and takes back only
 * squared length and tolerant equality. In both, w counts like the other components.
 */
#pragma once

#include "host/math/VectorOps.h"

namespace host {

// Homogeneous coordinates and matrix rows/columns; deliberately minimal.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr float SqrMagnitude() const { return vector_ops::SqrMagnitude(*this); }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
  friend constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
  friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
  friend constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
  // Compares raw components, not the points they stand for: (1, 0, 0, 1) and (2, 0, 0, 2) are
  // unequal, though dividing by w gives the same point.
  friend constexpr bool operator==(Vector4 a, Vector4 b) { return vector_ops::Equal(a, b); }
};

}  // namespace host

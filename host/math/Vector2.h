/*
 * A 2D float vector whose geometry is mostly delegated to the shared templates in vector_ops. The
 * dependence runs both ways: those templates call back into this type's Dot and arithmetic
 * operators, so a change to one of these also changes lengths, angles, projections and equality.
 * The compound assignments are built on the binary operators, which leaves one definition of each
 * operation to maintain.
 */
#pragma once

#include <string>

#include "host/math/VectorOps.h"

namespace host {

// Must stay an aggregate with x before y: the braced returns below fill the fields in that order,
// and the field initialisers make a value-initialised vector zero.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  float Magnitude() const { return vector_ops::Magnitude(*this); }
  constexpr float SqrMagnitude() const { return vector_ops::SqrMagnitude(*this); }
  Vector2 Normalized() const { return vector_ops::Normalized(*this); }
  void Normalize() { *this = Normalized(); }
  std::string ToString() const;

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return vector_ops::Distance(a, b); }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return vector_ops::Lerp(a, b, t); }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return vector_ops::LerpUnclamped(a, b, t); }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return vector_ops::MoveTowards(current, target, maxDistanceDelta);
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) { return vector_ops::ClampMagnitude(v, maxLength); }
  static float Angle(Vector2 from, Vector2 to) { return vector_ops::Angle(from, to); }
  // Positive when `to` lies counter-clockwise of `from`.
  static float SignedAngle(Vector2 from, Vector2 to) {
    // Angle gives only the size, 0 to 180 degrees; the 2D cross product gives the side. From (1,
    // 0) to (0, 1) it is 1 * 1 - 0 * 0 = 1, hence +90, and with the arguments swapped it is -1,
    // hence -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }
  static constexpr Vector2 Project(Vector2 v, Vector2 onNormal) { return vector_ops::Project(v, onNormal); }
  static constexpr Vector2 ProjectOnPlane(Vector2 v, Vector2 planeNormal) {
    return vector_ops::ProjectOnPlane(v, planeNormal);
  }
  static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
    return vector_ops::Reflect(inDirection, inNormal);
  }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Works per component, so the result may equal neither input: the minimum of (1, 5) and (3, 2)
  // is (1, 2).
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
  friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
  friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
  // Tolerant, and so not transitive: a may equal b and b equal c while a and c differ. Use
  // Vector2Int where an exact key is needed.
  friend constexpr bool operator==(Vector2 a, Vector2 b) { return vector_ops::Equal(a, b); }

  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr Vector2& operator/=(float s) { return *this = *this / s; }
};

}  // namespace host

/*
 * A 3D float vector that supplies Dot and component-wise operators to the vector_ops templates and
 * gets its lengths, interpolation, angles, projections and equality back from them. Cross and the
 * signed angle are defined here because they exist only in three dimensions or need an axis. The
 * free functions at the end convert to and from Vector2 by way of the xy plane.
 */
#pragma once

#include <string>

#include "host/math/Vector2.h"
#include "host/math/VectorOps.h"

namespace host {

// Left-handed, y up: x right, z forward.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

  float Magnitude() const { return vector_ops::Magnitude(*this); }
  constexpr float SqrMagnitude() const { return vector_ops::SqrMagnitude(*this); }
  Vector3 Normalized() const { return vector_ops::Normalized(*this); }
  // A vector too short to have a dependable direction becomes zero here, so the result is not
  // certain to have length 1.
  void Normalize() { *this = Normalized(); }
  std::string ToString() const;

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: swapping the arguments negates the result, and parallel inputs give zero. Right
  // crossed with Up gives (0, 0, 1 * 1 - 0 * 0), which is Forward.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return vector_ops::Distance(a, b); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return vector_ops::Lerp(a, b, t); }
  // Values of t outside 0 to 1 extrapolate: from (0, 0, 0) to (10, 0, 0) with t = 1.5 this gives x
  // = 15, where Lerp stops at 10.
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return vector_ops::LerpUnclamped(a, b, t); }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return vector_ops::MoveTowards(current, target, maxDistanceDelta);
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) { return vector_ops::ClampMagnitude(v, maxLength); }
  static float Angle(Vector3 from, Vector3 to) { return vector_ops::Angle(from, to); }
  // Positive when turning from `from` to `to` is a positive rotation about `axis`.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis decides only the sign; the size is still the full angle between the vectors, not
    // the angle seen along the axis. From Forward to Right the cross product is (0, 1, 0), so
    // about Up the result is +90 and about Down it is -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
  }
  static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) { return vector_ops::Project(v, onNormal); }
  // Removes the part of v along the normal, which need not have unit length: (3, 4, 0) on the
  // plane of Up, or of Up * 2, leaves (3, 0, 0).
  static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return vector_ops::ProjectOnPlane(v, planeNormal);
  }
  // The normal must have unit length. For (1, -1, 0) and Up the dot product is -1, so 2 * Up is
  // added and the result is (1, 1, 0).
  static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
    return vector_ops::Reflect(inDirection, inNormal);
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Folding Min and Max over a set of points gives the two corners of their axis-aligned bounding
  // box.
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
  friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
  friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
  friend constexpr bool operator==(Vector3 a, Vector3 b) { return vector_ops::Equal(a, b); }

  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr Vector3& operator/=(float s) { return *this = *this / s; }
};

constexpr Vector3 ToVector3(Vector2 v) { return {v.x, v.y, 0.0f}; }
// Drops z, so converting to Vector2 and back puts the point at z = 0.
constexpr Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }

}  // namespace host

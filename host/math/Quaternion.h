#pragma once

#include <string>

#include "host/math/Vector3.h"

namespace host {

// Unit quaternion rotation; value-initialised to the identity.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Degrees; applied around z, then x, then y.
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Each angle in [0, 360).
  Vector3 EulerAngles() const;

  static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
  void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // The conjugate, which inverts a unit quaternion.
  static constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Angle(Quaternion a, Quaternion b);

  Quaternion Normalized() const;
  void Normalize() { *this = Normalized(); }
  std::string ToString() const;

  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  // a * b applies b first.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(axis, t);
  }
  // q and -q describe the same rotation, hence the absolute value.
  friend constexpr bool operator==(Quaternion a, Quaternion b) { return Mathf::Abs(Dot(a, b)) > kEqualDot; }

 private:
  static constexpr float kEqualDot = 0.999999f;
  // Sine and cosine of half a turn; most animated rotations turn about one axis, so the others
  // cost no trigonometry.
  static void HalfTurn(float degrees, float& sine, float& cosine) {
    if (degrees == 0.0f) {
      sine = 0.0f;
      cosine = 1.0f;
      return;
    }
    const float radians = degrees * Mathf::Deg2Rad * 0.5f;
    sine = Mathf::Sin(radians);
    cosine = Mathf::Cos(radians);
  }
};

// The turns about y, then x, then z, multiplied out; inline, as animators build one for every
// animated rotation every frame.
inline Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  float sx, cx, sy, cy, sz, cz;
  HalfTurn(xDegrees, sx, cx);
  HalfTurn(yDegrees, sy, cy);
  HalfTurn(zDegrees, sz, cz);
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

}  // namespace host

#include "host/math/Quaternion.h"

#include <fmt/format.h>

namespace host {
namespace {

// Below this angle acos loses precision and a normalised lerp is indistinguishable.
constexpr float kSlerpLinearDot = 0.9995f;
constexpr float kOppositeDot = -0.999999f;
// Pitch so close to +-90 degrees that yaw and roll can no longer be told apart.
constexpr float kGimbalCosPitch = 5e-4f;

Quaternion Blend(Quaternion a, float weightA, Quaternion b, float weightB) {
  return Quaternion{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                    a.w * weightA + b.w * weightB}
      .Normalized();
}

// Picks the sign of b that takes the shorter arc from a.
Quaternion AlignedWith(Quaternion a, Quaternion b) {
  return Quaternion::Dot(a, b) < 0.0f ? Quaternion{-b.x, -b.y, -b.z, -b.w} : b;
}

// Quaternion of the rotation matrix whose columns are the given orthonormal axes.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  const float trace = r.x + u.y + f.z;
  if (trace > 0.0f) {
    const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
    return {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  }
  // Otherwise divide by the largest diagonal term to stay well conditioned.
  if (r.x > u.y && r.x > f.z) {
    const float s = Mathf::Sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  }
  if (u.y > f.z) {
    const float s = Mathf::Sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  }
  const float s = Mathf::Sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
  return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

float WrapDegrees(float degrees) {
  const float wrapped = Mathf::Repeat(degrees, 360.0f);
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Vector3 Quaternion::EulerAngles() const {
  const Quaternion q = Normalized();
  const Vector3 right = q * Vector3::Right();
  const Vector3 up = q * Vector3::Up();
  const Vector3 forward = q * Vector3::Forward();
  const float cosPitch = Mathf::Sqrt(forward.x * forward.x + forward.z * forward.z);
  const float pitch = Mathf::Atan2(-forward.y, cosPitch);
  float yaw = 0.0f;
  float roll = 0.0f;
  if (cosPitch > kGimbalCosPitch) {
    yaw = Mathf::Atan2(forward.x, forward.z);
    roll = Mathf::Atan2(right.y, up.y);
  } else {
    // Yaw and roll turn about the same axis here, so all of it goes into yaw.
    yaw = Mathf::Atan2(-right.z, right.x);
  }
  return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg), WrapDegrees(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
  const Vector3 unitAxis = axis.Normalized();
  if (unitAxis.SqrMagnitude() == 0.0f) {
    return Identity();
  }
  const float halfAngle = angleDegrees * Mathf::Deg2Rad * 0.5f;
  const Vector3 v = unitAxis * Mathf::Sin(halfAngle);
  return {v.x, v.y, v.z, Mathf::Cos(halfAngle)};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
  const Quaternion q = Normalized();
  const Vector3 v{q.x, q.y, q.z};
  const float sinHalf = v.Magnitude();
  angleDegrees = 2.0f * Mathf::Atan2(sinHalf, q.w) * Mathf::Rad2Deg;
  // Without rotation any axis will do.
  axis = sinHalf > 1e-6f ? v / sinHalf : Vector3::Right();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) {
    return Identity();
  }
  const Vector3 right = Vector3::Cross(up.Normalized(), f).Normalized();
  if (right.SqrMagnitude() == 0.0f) {
    // No usable up: the smallest turn that still aims forward at the target.
    return FromToRotation(Vector3::Forward(), f);
  }
  return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 f = from.Normalized();
  const Vector3 t = to.Normalized();
  const float dot = Vector3::Dot(f, t);
  if (dot < kOppositeDot) {
    // Any axis perpendicular to `from` gives the half turn.
    Vector3 axis = Vector3::Cross(Vector3::Right(), f);
    if (axis.SqrMagnitude() < 1e-6f) {
      axis = Vector3::Cross(Vector3::Up(), f);
    }
    return AngleAxis(180.0f, axis);
  }
  // (sin(a) * axis, 1 + cos(a)) is the rotation by a, up to scale.
  const Vector3 c = Vector3::Cross(f, t);
  return Quaternion{c.x, c.y, c.z, 1.0f + dot}.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  return dot > kEqualDot ? 0.0f : 2.0f * Mathf::Acos(dot) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalized() const {
  const float magnitude = Mathf::Sqrt(Dot(*this, *this));
  if (magnitude < Mathf::Epsilon) {
    return Identity();
  }
  return {x / magnitude, y / magnitude, z / magnitude, w / magnitude};
}

std::string Quaternion::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w); }

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  b = AlignedWith(a, b);
  const float dot = Dot(a, b);
  if (dot > kSlerpLinearDot) {
    return Blend(a, 1.0f - t, b, t);
  }
  const float theta = Mathf::Acos(dot);
  const float sinTheta = Mathf::Sin(theta);
  return Blend(a, Mathf::Sin((1.0f - t) * theta) / sinTheta, b, Mathf::Sin(t * theta) / sinTheta);
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  return Blend(a, 1.0f - t, AlignedWith(a, b), t);
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) {
    return to;
  }
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace host

/*
 * Builds lengths, interpolation, angles and projections from a type's Dot and operators, whatever
 * its dimension. Squared lengths are used where they suffice, which saves a root and keeps those
 * functions constexpr.
 */
#pragma once

#include "host/math/Mathf.h"

// Operations shared by the float vector types; each type supplies Dot and its
// component-wise operators, and a value-initialised V is the zero vector.
namespace host::vector_ops {

inline constexpr float kNormalizeMinMagnitude = 1e-5f;
// Compared with a squared distance, so vectors count as equal when closer than about 0.00001.
inline constexpr float kEqualSqrDistance = 9.99999944e-11f;
inline constexpr float kAngleMinMagnitude = 1e-15f;

template <class V>
constexpr float SqrMagnitude(const V& v) {
  return V::Dot(v, v);
}

template <class V>
float Magnitude(const V& v) {
  return Mathf::Sqrt(SqrMagnitude(v));
}

template <class V>
V Normalized(const V& v) {
  const float magnitude = Magnitude(v);
  // Dividing by a tiny length would blow up rounding noise, or give NaN at zero, so such vectors
  // become zero.
  return magnitude > kNormalizeMinMagnitude ? v / magnitude : V{};
}

// Tolerant so that values which went through a few float operations still compare equal.
template <class V>
constexpr bool Equal(const V& a, const V& b) {
  return SqrMagnitude(a - b) < kEqualSqrDistance;
}

template <class V>
float Distance(const V& a, const V& b) {
  return Magnitude(a - b);
}

template <class V>
constexpr V LerpUnclamped(const V& a, const V& b, float t) {
  return a + (b - a) * t;
}

template <class V>
constexpr V Lerp(const V& a, const V& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

template <class V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
  const V toTarget = target - current;
  const float sqrDistance = SqrMagnitude(toTarget);
  // The exact zero test prevents a division by zero below. A step of 3 at distance 2 passes 4 <= 9
  // and lands on the target without overshooting; a negative step skips that test and moves away
  // from it.
  if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

template <class V>
V ClampMagnitude(const V& v, float maxLength) {
  const float sqrMagnitude = SqrMagnitude(v);
  // A zero vector passes here, so the division below has a nonzero length. maxLength must not be
  // negative.
  if (sqrMagnitude <= maxLength * maxLength) {
    return v;
  }
  return v / Mathf::Sqrt(sqrMagnitude) * maxLength;
}

template <class V>
float Angle(const V& from, const V& to) {
  const float denominator = Mathf::Sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denominator < kAngleMinMagnitude) {
    return 0.0f;
  }
  // Rounding can push the ratio slightly past 1 or -1, where the arc cosine is NaN.
  const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

template <class V>
constexpr V Project(const V& v, const V& onNormal) {
  const float sqrMagnitude = SqrMagnitude(onNormal);
  if (sqrMagnitude < Mathf::Epsilon) {
    return V{};
  }
  // Dividing by the squared length cancels the length of onNormal, so it need not be normalised.
  return onNormal * (V::Dot(v, onNormal) / sqrMagnitude);
}

template <class V>
constexpr V ProjectOnPlane(const V& v, const V& planeNormal) {
  return v - Project(v, planeNormal);
}

template <class V>
constexpr V Reflect(const V& inDirection, const V& inNormal) {
  return inDirection - inNormal * (2.0f * V::Dot(inNormal, inDirection));
}

}  // namespace host::vector_ops

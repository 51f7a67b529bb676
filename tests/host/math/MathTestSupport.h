#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "host/math/Math.h"

// Readable failure output for the math types.
namespace host {
inline void PrintTo(Vector2 v, std::ostream* os) { *os << v.ToString(); }
inline void PrintTo(Vector2Int v, std::ostream* os) { *os << v.ToString(); }
inline void PrintTo(Vector3 v, std::ostream* os) { *os << v.ToString(); }
inline void PrintTo(Quaternion q, std::ostream* os) { *os << q.ToString(); }
inline void PrintTo(Color c, std::ostream* os) { *os << c.ToString(); }
}  // namespace host

namespace host::test {

// sqrt(0.5): how far the vertical edge of a unit box turned 45 degrees about an axis reaches from its centre.
inline constexpr float kHalfDiagonal = 0.70710678f;

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  const float error = Vector3::Distance(actual, expected);
  if (error <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << actual.ToString() << " is " << error << " away from " << expected.ToString();
}

inline ::testing::AssertionResult Near(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      if (Mathf::Abs(actual(row, col) - expected(row, col)) > tolerance) {
        return ::testing::AssertionFailure() << "element (" << row << ", " << col << ") is " << actual(row, col)
                                             << ", expected " << expected(row, col);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace host::test

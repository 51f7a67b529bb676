#pragma once

#include <array>
#include <cstddef>

#include "host/math/Quaternion.h"
#include "host/math/Vector3.h"
#include "host/math/Vector4.h"

namespace host {

// Column-major so Data() can be uploaded to OpenGL as is; M * v treats v as a column.
class Matrix4x4 {
 public:
  constexpr Matrix4x4() = default;

  static constexpr Matrix4x4 Zero() { return {}; }
  static constexpr Matrix4x4 Identity() {
    Matrix4x4 m;
    for (int i = 0; i < 4; ++i) {
      m(i, i) = 1.0f;
    }
    return m;
  }

  static Matrix4x4 Translate(Vector3 v);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 v);
  // Scales first, then rotates, then translates.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  // OpenGL clip space: view space looks down -z, depth maps to [-1, 1].
  static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  constexpr float operator()(int row, int col) const { return elements_[Index(row, col)]; }
  constexpr float& operator()(int row, int col) { return elements_[Index(row, col)]; }
  constexpr const float* Data() const { return elements_.data(); }

  constexpr Vector4 GetColumn(int col) const {
    return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
  }
  constexpr Vector4 GetRow(int row) const {
    return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
  }
  constexpr void SetColumn(int col, Vector4 v) {
    (*this)(0, col) = v.x;
    (*this)(1, col) = v.y;
    (*this)(2, col) = v.z;
    (*this)(3, col) = v.w;
  }

  // Includes the divide by w, so it also works for projections.
  Vector3 MultiplyPoint(Vector3 point) const;
  // Faster, for affine matrices only.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Ignores translation.
  Vector3 MultiplyVector(Vector3 vector) const;

  // Zero() when the matrix is singular.
  Matrix4x4 Inverse() const;
  Matrix4x4 Transpose() const;
  float Determinant() const;

  friend constexpr Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return m.GetColumn(0) * v.x + m.GetColumn(1) * v.y + m.GetColumn(2) * v.z + m.GetColumn(3) * v.w;
  }
  // a * b applies b first.
  friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 product;
    for (int col = 0; col < 4; ++col) {
      product.SetColumn(col, a * b.GetColumn(col));
    }
    return product;
  }

 private:
  static constexpr std::size_t Index(int row, int col) { return static_cast<std::size_t>(col * 4 + row); }

  std::array<float, 16> elements_{};
};

}  // namespace host

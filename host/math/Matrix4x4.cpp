/*
 * Builds, applies and inverts 4x4 transforms for column vectors. The w given to a vector decides
 * what translation does to it, so the multiply methods differ only in that w and in whether they
 * divide by the resulting one. Inverse and Determinant share the same 2x2 minors, which saves
 * working out the products twice.
 */
#include "host/math/Matrix4x4.h"

#include "host/math/Mathf.h"

namespace host {
namespace {

// With w = 1 the fourth column is added in full, so translation applies.
constexpr Vector4 Point(Vector3 p) { return {p.x, p.y, p.z, 1.0f}; }
// With w = 0 the fourth column drops out, leaving rotation and scale.
constexpr Vector4 Direction(Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }
constexpr Vector3 Xyz(Vector4 v) { return {v.x, v.y, v.z}; }

// 2x2 minors of the top two rows (s) and the bottom two rows (c); shared by the
// determinant and the inverse through Laplace expansion.
struct Minors {
  // Both arrays go through the column pairs 01, 02, 03, 12, 13, 23 in that order; the determinant
  // and the inverse depend on it.
  float s[6];
  float c[6];

  explicit Minors(const Matrix4x4& m)
      : s{m(0, 0) * m(1, 1) - m(1, 0) * m(0, 1), m(0, 0) * m(1, 2) - m(1, 0) * m(0, 2),
          m(0, 0) * m(1, 3) - m(1, 0) * m(0, 3), m(0, 1) * m(1, 2) - m(1, 1) * m(0, 2),
          m(0, 1) * m(1, 3) - m(1, 1) * m(0, 3), m(0, 2) * m(1, 3) - m(1, 2) * m(0, 3)},
        c{m(2, 0) * m(3, 1) - m(3, 0) * m(2, 1), m(2, 0) * m(3, 2) - m(3, 0) * m(2, 2),
          m(2, 0) * m(3, 3) - m(3, 0) * m(2, 3), m(2, 1) * m(3, 2) - m(3, 1) * m(2, 2),
          m(2, 1) * m(3, 3) - m(3, 1) * m(2, 3), m(2, 2) * m(3, 3) - m(3, 2) * m(2, 3)} {}

  float Determinant() const {
    // Each top minor meets the bottom minor of the two columns it leaves out: s[0] from columns 0
    // and 1 goes with c[5] from 2 and 3.
    return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
  }
};

}  // namespace

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 m = Identity();
  m.SetColumn(3, Point(v));
  return m;
}

// Expects a unit quaternion, as the product q * v is a pure rotation only then.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  // The columns are the images of the basis axes.
  Matrix4x4 m = Identity();
  m.SetColumn(0, Direction(q * Vector3::Right()));
  m.SetColumn(1, Direction(q * Vector3::Up()));
  m.SetColumn(2, Direction(q * Vector3::Forward()));
  return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  Matrix4x4 m;
  m(0, 0) = v.x;
  m(1, 1) = v.y;
  m(2, 2) = v.z;
  // The matrix starts as all zeros, so without this a point would lose its w and its translation.
  m(3, 3) = 1.0f;
  return m;
}

// Equals Translate * Rotate * Scale without the matrix products: scaling on the right only
// stretches the rotation's columns. The position goes in last, unscaled.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 m = Rotate(rotation);
  m.SetColumn(0, m.GetColumn(0) * scale.x);
  m.SetColumn(1, m.GetColumn(1) * scale.y);
  m.SetColumn(2, m.GetColumn(2) * scale.z);
  m.SetColumn(3, Point(position));
  return m;
}

// The aspect is width over height and must not be zero, and zNear must differ from zFar. With near
// 1 and far 3 the depth row is -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
  const float focal = 1.0f / Mathf::Tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
  const float depth = zNear - zFar;
  Matrix4x4 m;
  m(0, 0) = focal / aspect;
  m(1, 1) = focal;
  m(2, 2) = (zFar + zNear) / depth;
  m(2, 3) = 2.0f * zFar * zNear / depth;
  // Puts -z into w, so the later divide shrinks things with their distance in front of the camera.
  m(3, 2) = -1.0f;
  return m;
}

// Maps each range onto [-1, 1], so opposite bounds must differ: from 0 to 800, x becomes x / 400 -
// 1. The last row stays that of the identity, so w remains 1.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  const float width = right - left;
  const float height = top - bottom;
  const float depth = zFar - zNear;
  Matrix4x4 m = Identity();
  m(0, 0) = 2.0f / width;
  m(1, 1) = 2.0f / height;
  m(2, 2) = -2.0f / depth;
  m(0, 3) = -(right + left) / width;
  m(1, 3) = -(top + bottom) / height;
  m(2, 3) = -(zFar + zNear) / depth;
  return m;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
  const Vector4 v = *this * Point(point);
  // Under Perspective w is -z, so a point at view depth 0 has no finite image.
  return Xyz(v) / v.w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const { return Xyz(*this * Point(point)); }

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const { return Xyz(*this * Direction(vector)); }

Matrix4x4 Matrix4x4::Inverse() const {
  const Minors minors(*this);
  const float det = minors.Determinant();
  // Only an exact zero counts as singular, since small determinants can be valid: a uniform scale
  // of 0.01 has about 1e-6.
  if (det == 0.0f) {
    return Zero();
  }
  const float* s = minors.s;
  const float* c = minors.c;
  const Matrix4x4& a = *this;
  Matrix4x4 inv;
  // These entries form the adjugate: the first two columns use the bottom minors, the last two the
  // top ones. Dividing by the determinant below turns it into the inverse.
  inv(0, 0) = a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3];
  inv(0, 1) = -a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3];
  inv(0, 2) = a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3];
  inv(0, 3) = -a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3];
  inv(1, 0) = -a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1];
  inv(1, 1) = a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1];
  inv(1, 2) = -a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1];
  inv(1, 3) = a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1];
  inv(2, 0) = a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0];
  inv(2, 1) = -a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0];
  inv(2, 2) = a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0];
  inv(2, 3) = -a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0];
  inv(3, 0) = -a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0];
  inv(3, 1) = a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0];
  inv(3, 2) = -a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0];
  inv(3, 3) = a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0];
  const float invDet = 1.0f / det;
  for (int col = 0; col < 4; ++col) {
    inv.SetColumn(col, inv.GetColumn(col) * invDet);
  }
  return inv;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 t;
  for (int i = 0; i < 4; ++i) {
    t.SetColumn(i, GetRow(i));
  }
  return t;
}

float Matrix4x4::Determinant() const { return Minors(*this).Determinant(); }

}  // namespace host

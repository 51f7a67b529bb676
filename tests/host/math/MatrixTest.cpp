/*
 * Checks Matrix4x4 storage, composition, inversion and projection, using vectors and quaternions
 * as independent references. Matrices act on column vectors, so in a product the right operand
 * applies first. Where two routes should give the same result, such as TRS against a product of
 * three matrices, both are computed and compared with Near. Clip space runs from -1 to 1 on x, y
 * and z, with the camera looking down -z.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace host {
namespace {

using test::Near;

// Takes the values in reading order and writes them through the (row, col) accessor, so literals
// in the tests look like the written matrix whatever the storage order is.
Matrix4x4 FromRows(const float (&rows)[4][4]) {
  Matrix4x4 m;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      m(row, col) = rows[row][col];
    }
  }
  return m;
}

TEST(MatrixTest, StorageIsColumnMajor) {
  const Matrix4x4 m = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
  EXPECT_EQ(m(0, 3), 1.0f);
  // Element (row, col) sits at index col * 4 + row, so the translation in column 3 fills indices
  // 12 to 14.
  EXPECT_EQ(m.Data()[12], 1.0f);
  EXPECT_EQ(m.Data()[13], 2.0f);
  EXPECT_EQ(m.Data()[14], 3.0f);
  EXPECT_EQ(m.Data()[15], 1.0f);
  EXPECT_EQ(m.GetColumn(3), (Vector4{1.0f, 2.0f, 3.0f, 1.0f}));
  EXPECT_EQ(m.GetRow(0), (Vector4{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(MatrixTest, TrsScalesThenRotatesThenTranslates) {
  const Vector3 position{1.0f, -2.0f, 3.0f};
  const Quaternion rotation = Quaternion::Euler(30.0f, -70.0f, 15.0f);
  // Unequal scales, one of them negative, make a wrong order of scale and rotation visible.
  const Vector3 scale{2.0f, 0.5f, -3.0f};
  const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
  const Matrix4x4 composed = Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale);
  EXPECT_TRUE(Near(trs, composed));
  const Vector3 points[] = {Vector3::Zero(), Vector3::One(), {4.0f, -5.0f, 6.0f}, {0.0f, 0.0f, -1.0f}};
  for (const Vector3& p : points) {
    SCOPED_TRACE(p.ToString());
    const Vector3 expected = rotation * Vector3::Scale(p, scale) + position;
    EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected));
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected));
    // MultiplyVector leaves out the translation, so the expected value has no position added.
    EXPECT_TRUE(Near(trs.MultiplyVector(p), rotation * Vector3::Scale(p, scale)));
  }
}

TEST(MatrixTest, InverseUndoesTheMatrix) {
  // Covers the identity, an affine matrix, both projections and a matrix with no special
  // structure, so a shortcut that assumes a bottom row of 0, 0, 0, 1 would fail.
  const Matrix4x4 matrices[] = {
      Matrix4x4::Identity(),
      Matrix4x4::TRS({5.0f, 6.0f, -7.0f}, Quaternion::Euler(10.0f, 20.0f, 30.0f), {1.0f, 2.0f, 0.25f}),
      Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, 0.1f, 100.0f),
      Matrix4x4::Ortho(-4.0f, 4.0f, -3.0f, 3.0f, 0.5f, 50.0f),
      FromRows(
          {{2.0f, -1.0f, 0.0f, 3.0f}, {1.0f, 4.0f, -2.0f, 0.0f}, {0.0f, 1.0f, 5.0f, 1.0f}, {1.0f, 0.0f, 2.0f, 6.0f}}),
  };
  for (const Matrix4x4& m : matrices) {
    EXPECT_TRUE(Near(m.Inverse() * m, Matrix4x4::Identity(), 1e-4f));
    // Both orders are checked, since matrix products do not commute in general.
    EXPECT_TRUE(Near(m * m.Inverse(), Matrix4x4::Identity(), 1e-4f));
  }
}

TEST(MatrixTest, SingularMatrixInvertsToZero) {
  EXPECT_TRUE(Near(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).Inverse(), Matrix4x4::Zero(), 0.0f));
  // The second row is twice the first, which makes the determinant zero. Inverse reports such a
  // matrix by returning the zero matrix.
  const Matrix4x4 repeatedRow = FromRows(
      {{1.0f, 2.0f, 3.0f, 4.0f}, {2.0f, 4.0f, 6.0f, 8.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 1.0f, 0.0f}});
  EXPECT_EQ(repeatedRow.Determinant(), 0.0f);
  EXPECT_TRUE(Near(repeatedRow.Inverse(), Matrix4x4::Zero(), 0.0f));
}

TEST(MatrixTest, DeterminantAndTranspose) {
  EXPECT_FLOAT_EQ(Matrix4x4::Scale({2.0f, 3.0f, 4.0f}).Determinant(), 24.0f);
  const Matrix4x4 trs = Matrix4x4::TRS({1.0f, 2.0f, 3.0f}, Quaternion::Euler(40.0f, 50.0f, 60.0f), {2.0f, -1.0f, 3.0f});
  // Rotation and translation leave the determinant alone, so it is the product of the scales: 2 *
  // -1 * 3 = -6.
  EXPECT_NEAR(trs.Determinant(), -6.0f, 1e-4f);
  const Matrix4x4 general = FromRows(
      {{2.0f, -1.0f, 0.0f, 3.0f}, {1.0f, 4.0f, -2.0f, 0.0f}, {0.0f, 1.0f, 5.0f, 1.0f}, {1.0f, 0.0f, 2.0f, 6.0f}});
  EXPECT_FLOAT_EQ(general.Determinant(), 202.0f);
  const Matrix4x4 transposed = general.Transpose();
  EXPECT_EQ(transposed(0, 3), general(3, 0));
  EXPECT_EQ(transposed(2, 1), general(1, 2));
  EXPECT_FLOAT_EQ(transposed.Determinant(), 202.0f);
}

TEST(MatrixTest, ProductAppliesTheRightOperandFirst) {
  const Matrix4x4 translate = Matrix4x4::Translate({10.0f, 0.0f, 0.0f});
  const Matrix4x4 scale = Matrix4x4::Scale({2.0f, 2.0f, 2.0f});
  const Vector3 p{1.0f, 1.0f, 1.0f};
  // Scaling first gives 1 * 2 + 10 = 12 on x; translating first gives (1 + 10) * 2 = 22.
  EXPECT_TRUE(Near((translate * scale).MultiplyPoint(p), {12.0f, 2.0f, 2.0f}));
  EXPECT_TRUE(Near((scale * translate).MultiplyPoint(p), {22.0f, 2.0f, 2.0f}));
  EXPECT_TRUE(Near(translate.MultiplyVector(p), p));
}

TEST(MatrixTest, RotateMatchesQuaternionRotation) {
  const Quaternion q = Quaternion::Euler(-25.0f, 110.0f, 5.0f);
  const Vector3 v{0.5f, 2.0f, -1.0f};
  EXPECT_TRUE(Near(Matrix4x4::Rotate(q).MultiplyVector(v), q * v));
}

TEST(MatrixTest, PerspectiveMapsTheFrustumToClipSpace) {
  const float zNear = 0.5f;
  const float zFar = 20.0f;
  const float aspect = 2.0f;
  const Matrix4x4 m = Matrix4x4::Perspective(90.0f, aspect, zNear, zFar);
  // Camera looks down -z; with a 90 degree fov the top edge is at y = distance.
  EXPECT_TRUE(Near(m.MultiplyPoint({0.0f, 0.0f, -zNear}), {0.0f, 0.0f, -1.0f}));
  EXPECT_TRUE(Near(m.MultiplyPoint({0.0f, 0.0f, -zFar}), {0.0f, 0.0f, 1.0f}));
  // At distance 3 the half height is 3 and the half width 6, so this point lands on the top right
  // corner. Its depth is taken from a point on the axis, because depth after the divide depends on
  // z alone.
  EXPECT_TRUE(
      Near(m.MultiplyPoint({aspect * 3.0f, 3.0f, -3.0f}), {1.0f, 1.0f, m.MultiplyPoint({0.0f, 0.0f, -3.0f}).z}));
  // This row sets w to -z, and MultiplyPoint divides by that w to give perspective.
  EXPECT_EQ(m.GetRow(3), (Vector4{0.0f, 0.0f, -1.0f, 0.0f}));
}

TEST(MatrixTest, OrthoMapsTheBoxToClipSpace) {
  const Matrix4x4 m = Matrix4x4::Ortho(-4.0f, 2.0f, -1.0f, 3.0f, 1.0f, 11.0f);
  EXPECT_TRUE(Near(m.MultiplyPoint({-4.0f, -1.0f, -1.0f}), {-1.0f, -1.0f, -1.0f}));
  EXPECT_TRUE(Near(m.MultiplyPoint({2.0f, 3.0f, -11.0f}), {1.0f, 1.0f, 1.0f}));
  // The centre of the box maps to the origin: x is midway between -4 and 2, y between -1 and 3,
  // and z between -1 and -11.
  EXPECT_TRUE(Near(m.MultiplyPoint({-1.0f, 1.0f, -6.0f}), {0.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace host

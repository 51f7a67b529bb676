/*
 * Builds each listed primitive shape and checks that its triangles are well formed, its normals
 * have unit length and don't point inwards, and its bounding box has the expected corners. One
 * test body runs once per row of the table at the end.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "host/graphics/PrimitiveMesh.h"

namespace {

struct PrimitiveShapeCase {
  const char* name;
  host::PrimitiveShape shape;
  // Opposite corners of the expected bounding box, in the mesh's own space.
  host::Vector3 min;
  host::Vector3 max;
};

class MeshRendererShapesTest : public ::testing::TestWithParam<PrimitiveShapeCase> {};

TEST_P(MeshRendererShapesTest, MeshHasTheDocumentedSizeAndFacesOutwards) {
  const host::MeshData mesh = host::BuildPrimitiveMesh(GetParam().shape);
  ASSERT_FALSE(mesh.indices.empty());
  // Three indices make a triangle, so a remainder would mean an incomplete one.
  ASSERT_EQ(mesh.indices.size() % 3, 0u);

  constexpr float inf = std::numeric_limits<float>::infinity();
  // Starting from reversed infinities lets the first vertex replace both corners, whatever its
  // position.
  host::Vector3 min{inf, inf, inf};
  host::Vector3 max{-inf, -inf, -inf};
  for (const host::MeshVertex& vertex : mesh.vertices) {
    min = host::Vector3::Min(min, vertex.position);
    max = host::Vector3::Max(max, vertex.position);
    EXPECT_NEAR(vertex.normal.Magnitude(), 1.0f, 1e-4f);
    // Every shape is convex around its centre, or a plane through it.
    EXPECT_GE(host::Vector3::Dot(vertex.normal, vertex.position), -1e-5f)
        << "normal " << vertex.normal.ToString() << " at " << vertex.position.ToString() << " points inwards";
  }
  // An index equal to the vertex count would already read past the end.
  for (const std::uint16_t index : mesh.indices) ASSERT_LT(index, mesh.vertices.size());
  EXPECT_LT(host::Vector3::Distance(min, GetParam().min), 1e-4f) << min.ToString();
  EXPECT_LT(host::Vector3::Distance(max, GetParam().max), 1e-4f) << max.ToString();
}

// Box and sphere are one unit across. Capsule and cylinder are one unit wide and two high, from -1
// to 1. The plane is 10 by 10 with no thickness, so its y is 0 in both corners.
INSTANTIATE_TEST_SUITE_P(
    MeshRenderer, MeshRendererShapesTest,
    ::testing::Values(PrimitiveShapeCase{"Box", host::PrimitiveShape::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      PrimitiveShapeCase{"Sphere", host::PrimitiveShape::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
                      PrimitiveShapeCase{"Capsule", host::PrimitiveShape::Capsule, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      PrimitiveShapeCase{"Cylinder", host::PrimitiveShape::Cylinder, {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
                      PrimitiveShapeCase{"Plane", host::PrimitiveShape::Plane, {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}}),
    [](const auto& shape) { return std::string(shape.param.name); });

}  // namespace

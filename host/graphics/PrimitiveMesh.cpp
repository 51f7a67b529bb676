/*
 * Builds the vertices, normals and triangle indices of the primitive shapes. BuildPrimitiveMesh
 * picks a builder, and each builder appends to its own fresh MeshData. Round surfaces are stacked
 * rings around y that JoinRings links by index arithmetic, so a builder must push its rings whole
 * and one after another. Vertices are repeated wherever two faces need different normals, as at
 * box edges and cylinder rims.
 */
#include "host/graphics/PrimitiveMesh.h"

#include <cmath>
#include <utility>

#include "host/math/Mathf.h"

namespace host {

namespace {

constexpr int kSegments = 24;
constexpr int kRingsPerHalf = 8;
constexpr float kRadius = 0.5f;

// The index the next pushed vertex will get, so take it before pushing. Indices are 16-bit; the
// largest mesh here, the rounded one, has 450 vertices.
std::uint16_t NextIndex(const MeshData& mesh) { return static_cast<std::uint16_t>(mesh.vertices.size()); }

// Two triangles sharing the diagonal from a to c, so the corners must be given in order around the
// quad.
void AddQuad(MeshData& mesh, std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Rings of kSegments + 1 vertices (the seam repeats) joined by quads, each ring after the previous one.
void JoinRings(MeshData& mesh, std::uint16_t firstRing, int ringCount) {
  constexpr int stride = kSegments + 1;
  for (int ring = 0; ring + 1 < ringCount; ++ring) {
    // No wrap is needed, since segment + 1 reaches the repeated seam vertex. With firstRing 0,
    // ring 1 and segment 2 give the quad 27, 28, 53, 52.
    for (int segment = 0; segment < kSegments; ++segment) {
      const auto at = [&](int r, int s) { return static_cast<std::uint16_t>(firstRing + r * stride + s); };
      AddQuad(mesh, at(ring, segment), at(ring, segment + 1), at(ring + 1, segment + 1), at(ring + 1, segment));
    }
  }
}

Vector3 AroundY(float angle, float y) { return {std::cos(angle), y, std::sin(angle)}; }

float SegmentAngle(int segment) { return 2.0f * Mathf::Pi * static_cast<float>(segment) / kSegments; }

MeshData Box() {
  MeshData mesh;
  const Vector3 normals[] = {Vector3::Right(), Vector3::Left(),    Vector3::Up(),
                             Vector3::Down(),  Vector3::Forward(), Vector3::Back()};
  for (const Vector3 normal : normals) {
    // The helper axis must not be parallel to the normal, or the cross product would be zero; the
    // up and down faces therefore take Right.
    const Vector3 side = Mathf::Abs(normal.y) > 0.5f ? Vector3::Right() : Vector3::Up();
    const Vector3 across = Vector3::Cross(normal, side);
    const std::uint16_t first = NextIndex(mesh);
    for (const auto& [s, a] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
      mesh.vertices.push_back({(normal + side * s + across * a) * kRadius, normal});
    }
    AddQuad(mesh, first, first + 1, first + 2, first + 3);
  }
  return mesh;
}

// A sphere cut at its equator with the halves moved `halfStraight` apart along y: a capsule, or a sphere at 0.
MeshData Rounded(float halfStraight) {
  MeshData mesh;
  int ringCount = 0;
  for (const float side : {1.0f, -1.0f}) {
    for (int step = 0; step <= kRingsPerHalf; ++step) {
      // Rings run from the top pole down to the bottom one: the upper half counts steps from its
      // pole, the lower half towards its pole. Step 0 lies at 90 degrees above and at 0 below.
      const float fromPole = side > 0.0f ? step : kRingsPerHalf - step;
      const float latitude = side * (0.5f * Mathf::Pi) * (1.0f - fromPole / kRingsPerHalf);
      for (int segment = 0; segment <= kSegments; ++segment) {
        const Vector3 around = AroundY(SegmentAngle(segment), 0.0f);
        const Vector3 normal = around * std::cos(latitude) + Vector3::Up() * std::sin(latitude);
        mesh.vertices.push_back({normal * kRadius + Vector3::Up() * (side * halfStraight), normal});
      }
      ++ringCount;
    }
  }
  // Both halves bring an equator ring, 18 rings in all. The quads between those two form a
  // capsule's straight side and have no area for a sphere.
  JoinRings(mesh, 0, ringCount);
  return mesh;
}

MeshData Cylinder() {
  constexpr float halfHeight = 1.0f;
  MeshData mesh;
  for (const float y : {halfHeight, -halfHeight}) {
    for (int segment = 0; segment <= kSegments; ++segment) {
      const Vector3 around = AroundY(SegmentAngle(segment), 0.0f);
      mesh.vertices.push_back({around * kRadius + Vector3::Up() * y, around});
    }
  }
  JoinRings(mesh, 0, 2);
  for (const float y : {halfHeight, -halfHeight}) {
    // Serves as both the cap's centre and its normal, which is of unit length only because
    // halfHeight is 1.
    const Vector3 normal = Vector3::Up() * y;
    const std::uint16_t centre = NextIndex(mesh);
    mesh.vertices.push_back({normal, normal});
    for (int segment = 0; segment < kSegments; ++segment) {
      mesh.vertices.push_back({AroundY(SegmentAngle(segment), 0.0f) * kRadius + normal, normal});
    }
    for (int segment = 0; segment < kSegments; ++segment) {
      // A cap's rim has no repeated seam vertex, so segment 23 wraps back to 0.
      const int next = (segment + 1) % kSegments;
      mesh.indices.insert(mesh.indices.end(), {centre, static_cast<std::uint16_t>(centre + 1 + segment),
                                               static_cast<std::uint16_t>(centre + 1 + next)});
    }
  }
  return mesh;
}

MeshData Plane() {
  constexpr float half = 5.0f;
  MeshData mesh;
  for (const auto& [x, z] : {std::pair{-half, -half}, {half, -half}, {half, half}, {-half, half}}) {
    mesh.vertices.push_back({{x, 0.0f, z}, Vector3::Up()});
  }
  AddQuad(mesh, 0, 1, 2, 3);
  return mesh;
}

}  // namespace

MeshData BuildPrimitiveMesh(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::Box:
      return Box();
    case PrimitiveShape::Sphere:
      return Rounded(0.0f);
    case PrimitiveShape::Capsule:
      // The straight half is 0.5, which with the 0.5 radius reaches y = 1, making the capsule 2
      // tall.
      return Rounded(1.0f - kRadius);
    case PrimitiveShape::Cylinder:
      return Cylinder();
    case PrimitiveShape::Plane:
      return Plane();
  }
  // Reached only by a value outside the listed shapes.
  return {};
}

}  // namespace host

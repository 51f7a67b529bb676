#pragma once

#include <cstdint>
#include <vector>

#include "host/graphics/MeshRenderer.h"
#include "host/math/Vector3.h"

namespace host {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
};

// Triangles over shared vertices, with outward unit normals.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
};

// The shape at the size MeshRenderer gives it before its transform's scale.
MeshData BuildPrimitiveMesh(PrimitiveShape shape);

}  // namespace host

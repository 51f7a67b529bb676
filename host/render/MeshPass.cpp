/*
 * Draws the enabled mesh renderers with one instanced draw call per run of equal shapes. Collect
 * sorts them into opaque and translucent, writes one instance each (matrices and colour) into a
 * shared array, and uploads it. It also fills runs_, where the opaque runs come first and
 * opaqueRuns_ marks the border. Draw then walks one side of that border, and DrawRun points the
 * shape's vertex array at the run's part of the buffer. Collect must therefore come before Draw,
 * and again whenever a renderer has changed.
 */
#include "host/render/MeshPass.h"

#include <array>
#include <cstddef>

#include "host/Engine.h"
#include "host/core/EnabledComponents.h"
#include "host/graphics/PrimitiveMesh.h"
#include "host/scene/Transform.h"

namespace host::render {

namespace {

// World positions are worked out here, so they need more than a phone's medium precision.
constexpr const char* kMeshVertexShader = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aModelX;
layout(location = 3) in vec3 aModelY;
layout(location = 4) in vec3 aModelZ;
layout(location = 5) in vec3 aModelOrigin;
layout(location = 6) in vec3 aNormalX;
layout(location = 7) in vec3 aNormalY;
layout(location = 8) in vec3 aNormalZ;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
  vNormal = mat3(aNormalX, aNormalY, aNormalZ) * aNormal;
  vColor = aColor;
  vec3 world = mat3(aModelX, aModelY, aModelZ) * aPosition + aModelOrigin;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

constexpr const char* kMeshFragmentShader = R"(
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uToLight;
out vec4 fragColor;
const float kAmbient = 0.45;
void main() {
  float diffuse = max(dot(normalize(vNormal), uToLight), 0.0);
  fragColor = vec4(vColor.rgb * (kAmbient + (1.0 - kAmbient) * diffuse), vColor.a);
}
)";

// From above, behind and left of a camera looking down the field (+z).
constexpr Vector3 kToLight{-0.3f, 1.0f, -0.6f};

// An instance's matrices go by columns of three floats: the model matrix's without their last row
// (0, 0, 0, 1 between them), then the normal matrix's.
constexpr int kModelColumns = 4;
constexpr int kNormalColumns = 3;
// The locations work out as 2, 2 + 4 = 6 and 6 + 3 = 9, and must match the layout numbers in the
// vertex shader.
constexpr GLuint kModelAttribute = 2;
constexpr GLuint kNormalAttribute = kModelAttribute + kModelColumns;
constexpr GLuint kColorAttribute = kNormalAttribute + kNormalColumns;

enum class MeshKind { Hidden, Opaque, Translucent };

// Collect asks this twice per renderer and relies on equal answers, since its first pass sizes the
// groups that the second fills. Alpha of 0 or less hides a mesh; 1 or more makes it opaque.
MeshKind KindOf(const MeshRenderer& renderer) {
  const float alpha = renderer.color.a;
  if (!renderer.visible || renderer.IsDestroyed() || alpha <= 0.0f) return MeshKind::Hidden;
  return alpha < 1.0f ? MeshKind::Translucent : MeshKind::Opaque;
}

std::size_t ShapeIndex(const MeshRenderer& renderer) { return static_cast<std::size_t>(renderer.shape); }

Vector3 ColumnOf(const Matrix4x4& matrix, int column) {
  return {matrix(0, column), matrix(1, column), matrix(2, column)};
}

// Writes a vector's coordinates from `out` on and returns where they end.
float* Put(float* out, Vector3 v) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
  return out + 3;
}

}  // namespace

// Uploads each shape's vertices and indices once. meshes_ is filled in the order of the shape
// numbers, because DrawRun uses the shape as its index.
MeshPass::MeshPass(const GlApi& gl)
    : gl_(gl),
      program_(gl, kMeshVertexShader, kMeshFragmentShader),
      viewProjection_(program_.Uniform("uViewProjection")),
      toLight_(program_.Uniform("uToLight")),
      instanceBuffer_(gl) {
  meshes_.reserve(kShapeCount);
  for (std::size_t shape = 0; shape < kShapeCount; ++shape) {
    const MeshData data = BuildPrimitiveMesh(static_cast<PrimitiveShape>(shape));
    GpuMesh& mesh = meshes_.emplace_back(
        GpuMesh{MakeVertexArray(gl), MakeBuffer(gl), MakeBuffer(gl), static_cast<GLsizei>(data.indices.size())});
    gl.BindVertexArray(mesh.vertexArray.Id());
    gl.BindBuffer(GL_ARRAY_BUFFER, mesh.vertices.Id());
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                  data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array remembers this binding, so it must be bound first; DrawRun then needs only
    // the vertex array to find the indices.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.Id());
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                  data.indices.data(), GL_STATIC_DRAW);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                           reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                           reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    // Where in the instance buffer they read depends on the run drawn.
    for (GLuint location = kModelAttribute; location <= kColorAttribute; ++location) {
      gl.EnableVertexAttribArray(location);
      gl.VertexAttribDivisor(location, 1);
    }
  }
  gl.BindVertexArray(0);
}

void MeshPass::Collect(Engine& engine) {
  const std::vector<MeshRenderer*>& renderers = engine.Service<EnabledComponents<MeshRenderer>>().Items();
  // Counted first, so that each shape's opaque meshes are written straight into their group.
  std::array<std::size_t, kShapeCount> opaqueCounts{};
  std::size_t translucentCount = 0;
  for (const MeshRenderer* renderer : renderers) {
    const MeshKind kind = KindOf(*renderer);
    if (kind == MeshKind::Opaque) ++opaqueCounts[ShapeIndex(*renderer)];
    if (kind == MeshKind::Translucent) ++translucentCount;
  }
  runs_.clear();
  std::array<std::size_t, kShapeCount> opaqueNext{};
  std::size_t opaqueCount = 0;
  // Running sums place the groups: counts 2, 0 and 3 give starts 0, 2 and 2, runs for the first
  // and third shapes, and translucent meshes from 5 on.
  for (std::size_t shape = 0; shape < kShapeCount; ++shape) {
    opaqueNext[shape] = opaqueCount;
    if (opaqueCounts[shape] > 0) runs_.push_back({static_cast<PrimitiveShape>(shape), opaqueCount, opaqueCounts[shape]});
    opaqueCount += opaqueCounts[shape];
  }
  opaqueRuns_ = runs_.size();
  instances_.resize(opaqueCount + translucentCount);

  std::size_t translucentNext = opaqueCount;
  for (const MeshRenderer* renderer : renderers) {
    const MeshKind kind = KindOf(*renderer);
    if (kind == MeshKind::Hidden) continue;
    std::size_t at = 0;
    if (kind == MeshKind::Opaque) {
      at = opaqueNext[ShapeIndex(*renderer)]++;
    } else {
      // Translucent meshes keep the list's order, so only neighbours of one shape share a run:
      // shapes A, A, B, A make runs of 2, 1 and 1. The size check keeps the first from joining an
      // opaque run.
      if (runs_.size() == opaqueRuns_ || runs_.back().shape != renderer->shape) {
        runs_.push_back({renderer->shape, translucentNext, 0});
      }
      ++runs_.back().count;
      at = translucentNext++;
    }
    Instance& instance = instances_[at];
    const Matrix4x4 model = renderer->Transform().LocalToWorldMatrix();
    float* out = instance.model.data();
    for (int column = 0; column < kModelColumns; ++column) out = Put(out, ColumnOf(model, column));
    // The cofactors are the inverse transpose times the determinant, whose size the fragment
    // shader's normalising drops; its sign keeps a mirrored mesh's normals pointing out.
    const Vector3 x = ColumnOf(model, 0);
    const Vector3 y = ColumnOf(model, 1);
    const Vector3 z = ColumnOf(model, 2);
    const Vector3 cofactors[] = {Vector3::Cross(y, z), Vector3::Cross(z, x), Vector3::Cross(x, y)};
    // This dot product is the determinant. Mirroring along x makes it -1, and the cofactors (1, 0,
    // 0), (0, -1, 0), (0, 0, -1) become (-1, 0, 0), (0, 1, 0), (0, 0, 1).
    const float side = Vector3::Dot(x, cofactors[0]) < 0.0f ? -1.0f : 1.0f;
    out = instance.normal.data();
    for (const Vector3& cofactor : cofactors) out = Put(out, cofactor * side);
    const Color& color = renderer->color;
    instance.color = {color.r, color.g, color.b, color.a};
  }
  // With nothing to show, runs_ is empty too, so Draw returns before it would use the older buffer
  // contents.
  if (!instances_.empty()) instanceBuffer_.Upload(instances_.data(), instances_.size() * sizeof(Instance));
}

// An empty batch returns before any OpenGL state changes. Both batches test and write depth, and
// blending stays as the caller set it.
void MeshPass::Draw(const SceneView& view, Batch batch) const {
  const std::size_t first = batch == Batch::Opaque ? 0 : opaqueRuns_;
  const std::size_t end = batch == Batch::Opaque ? opaqueRuns_ : runs_.size();
  if (first == end) return;
  program_.Use();
  const Vector3 toLight = kToLight.Normalized();
  gl_.Uniform3f(toLight_, toLight.x, toLight.y, toLight.z);
  gl_.UniformMatrix4fv(viewProjection_, 1, GL_FALSE, view.viewProjection.Data());
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthMask(GL_TRUE);
  // The attribute pointers set in DrawRun take the buffer bound here; binding a vertex array
  // leaves this binding alone.
  gl_.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.Id());
  for (std::size_t run = first; run < end; ++run) DrawRun(runs_[run]);
  gl_.BindVertexArray(0);
}

void MeshPass::DrawRun(const Run& run) const {
  const GpuMesh& mesh = meshes_[static_cast<std::size_t>(run.shape)];
  gl_.BindVertexArray(mesh.vertexArray.Id());
  // OpenGL ES 3.0 cannot start a draw at an instance, so the run's attributes start there instead.
  const std::size_t start = run.first * sizeof(Instance);
  const auto point = [this, start](GLuint location, GLint floats, std::size_t offset) {
    gl_.VertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<const void*>(start + offset));
  };
  constexpr std::size_t kColumnBytes = 3 * sizeof(float);
  for (int column = 0; column < kModelColumns; ++column) {
    // A column is 12 bytes, so for a run starting at instance 5, model column 2 begins 5 *
    // sizeof(Instance) + 24 bytes in, plus the offset of `model`.
    point(kModelAttribute + column, 3, offsetof(Instance, model) + column * kColumnBytes);
  }
  for (int column = 0; column < kNormalColumns; ++column) {
    point(kNormalAttribute + column, 3, offsetof(Instance, normal) + column * kColumnBytes);
  }
  point(kColorAttribute, 4, offsetof(Instance, color));
  // The null pointer means offset 0 in the index buffer that the vertex array holds.
  gl_.DrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(run.count));
}

}  // namespace host::render

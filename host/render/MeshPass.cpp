#include "host/render/MeshPass.h"

#include <cstddef>

#include "host/Engine.h"
#include "host/core/EnabledComponents.h"
#include "host/graphics/PrimitiveMesh.h"
#include "host/scene/Transform.h"

namespace host::render {

namespace {

constexpr const char* kMeshVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModelViewProjection;
uniform mat4 uNormalMatrix;
out vec3 vNormal;
void main() {
  vNormal = mat3(uNormalMatrix) * aNormal;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kMeshFragmentShader = R"(
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uToLight;
out vec4 fragColor;
const float kAmbient = 0.45;
void main() {
  float diffuse = max(dot(normalize(vNormal), uToLight), 0.0);
  fragColor = vec4(uColor.rgb * (kAmbient + (1.0 - kAmbient) * diffuse), uColor.a);
}
)";

// From above, behind and left of a camera looking down the field (+z).
constexpr Vector3 kToLight{-0.3f, 1.0f, -0.6f};

}  // namespace

MeshPass::MeshPass(const GlApi& gl)
    : gl_(gl),
      program_(gl, kMeshVertexShader, kMeshFragmentShader),
      modelViewProjection_(program_.Uniform("uModelViewProjection")),
      normalMatrix_(program_.Uniform("uNormalMatrix")),
      color_(program_.Uniform("uColor")),
      toLight_(program_.Uniform("uToLight")) {
  meshes_.reserve(kShapeCount);
  for (std::size_t shape = 0; shape < kShapeCount; ++shape) {
    const MeshData data = BuildPrimitiveMesh(static_cast<PrimitiveShape>(shape));
    GpuMesh& mesh = meshes_.emplace_back(
        GpuMesh{MakeVertexArray(gl), MakeBuffer(gl), MakeBuffer(gl), static_cast<GLsizei>(data.indices.size())});
    gl.BindVertexArray(mesh.vertexArray.Id());
    gl.BindBuffer(GL_ARRAY_BUFFER, mesh.vertices.Id());
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                  data.vertices.data(), GL_STATIC_DRAW);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.Id());
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                  data.indices.data(), GL_STATIC_DRAW);
    gl.EnableVertexAttribArray(0);
    gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                           reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    gl.EnableVertexAttribArray(1);
    gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                           reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  }
  gl.BindVertexArray(0);
}

void MeshPass::Draw(Engine& engine, const SceneView& view, Batch batch) const {
  program_.Use();
  const Vector3 toLight = kToLight.Normalized();
  gl_.Uniform3f(toLight_, toLight.x, toLight.y, toLight.z);
  gl_.Enable(GL_DEPTH_TEST);
  gl_.DepthMask(GL_TRUE);
  const bool translucent = batch == Batch::Translucent;
  for (const MeshRenderer* renderer : engine.Service<EnabledComponents<MeshRenderer>>().Items()) {
    const Color color = renderer->color;
    if (!renderer->visible || renderer->IsDestroyed() || color.a <= 0.0f || (color.a < 1.0f) != translucent) continue;
    const Matrix4x4 model = renderer->Transform().LocalToWorldMatrix();
    const Matrix4x4 modelViewProjection = view.viewProjection * model;
    const Matrix4x4 normalMatrix = model.Inverse().Transpose();
    gl_.UniformMatrix4fv(modelViewProjection_, 1, GL_FALSE, modelViewProjection.Data());
    gl_.UniformMatrix4fv(normalMatrix_, 1, GL_FALSE, normalMatrix.Data());
    gl_.Uniform4f(color_, color.r, color.g, color.b, color.a);
    const GpuMesh& mesh = meshes_[static_cast<std::size_t>(renderer->shape)];
    gl_.BindVertexArray(mesh.vertexArray.Id());
    gl_.DrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr);
  }
  gl_.BindVertexArray(0);
}

}  // namespace host::render

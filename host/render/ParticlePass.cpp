/*
 * Draws particles as camera-facing squares in one instanced batch. Collect flattens the effects'
 * particles into instances_ and uploads them once a frame; Draw then reuses that upload for each
 * camera, changing only the two matrices, so Collect has to run first. The vertex shader builds
 * each square from the vertex number and the fragment shader fades it into a disc.
 */
#include "host/render/ParticlePass.h"

#include <cstddef>

#include "host/Engine.h"
#include "host/core/EnabledComponents.h"
#include "host/particles/ParticleEffect.h"

namespace host::render {

namespace {

// The corner offset is added after the view transform, which keeps the square facing the camera. A
// size of 2 puts each side 1 unit from the centre.
constexpr const char* kParticleVertexShader = R"(
layout(location = 0) in vec4 aCentreAndSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
out vec2 vCorner;
out vec4 vColor;
const vec2 kCorners[6] = vec2[6](vec2(-1.0, -1.0), vec2(1.0, -1.0), vec2(1.0, 1.0),
                                 vec2(-1.0, -1.0), vec2(1.0, 1.0), vec2(-1.0, 1.0));
void main() {
  vCorner = kCorners[gl_VertexID];
  vColor = aColor;
  vec4 centre = uView * vec4(aCentreAndSize.xyz, 1.0);
  gl_Position = uProjection * (centre + vec4(vCorner * 0.5 * aCentreAndSize.w, 0.0, 0.0));
}
)";

// Alpha holds up to 0.6 of the radius and reaches zero at 1.0, so the square's corners, at length
// 1.41, are discarded.
constexpr const char* kParticleFragmentShader = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float alpha = vColor.a * (1.0 - smoothstep(0.6, 1.0, length(vCorner)));
  if (alpha <= 0.0) discard;
  fragColor = vec4(vColor.rgb, alpha);
}
)";

}  // namespace

ParticlePass::ParticlePass(const GlApi& gl)
    : gl_(gl),
      program_(gl, kParticleVertexShader, kParticleFragmentShader),
      view_(program_.Uniform("uView")),
      projection_(program_.Uniform("uProjection")),
      quads_(gl, sizeof(Instance), {{0, 4, offsetof(Instance, x)}, {1, 4, offsetof(Instance, r)}}) {}

void ParticlePass::Collect(Engine& engine) {
  // Clearing first keeps last frame's particles out of the new upload.
  instances_.clear();
  for (const ParticleEffect* effect : engine.Service<EnabledComponents<ParticleEffect>>().Items()) {
    if (effect->IsDestroyed()) continue;
    for (const Particle& particle : effect->Particles()) {
      const Vector3 at = effect->WorldPosition(particle);
      const Color& c = particle.color;
      instances_.push_back({at.x, at.y, at.z, particle.size, c.r, c.g, c.b, c.a});
    }
  }
  quads_.Upload(instances_.data(), instances_.size());
}

void ParticlePass::Draw(const SceneView& view) const {
  if (instances_.empty()) return;
  program_.Use();
  gl_.UniformMatrix4fv(view_, 1, GL_FALSE, view.view.Data());
  gl_.UniformMatrix4fv(projection_, 1, GL_FALSE, view.projection.Data());
  quads_.Draw();
}

}  // namespace host::render

/*
 * Builds one list of shadow instances per frame and draws it as flat quads whose fragments fade
 * from the centre outwards. Collect fills the list and uploads it; Draw only reads it, so one
 * Collect serves several views, and a Draw without a new Collect repeats the earlier shadows.
 */
#include "host/render/ShadowPass.h"

#include <cstddef>

#include "host/Engine.h"
#include "host/core/EnabledComponents.h"
#include "host/graphics/BlobShadow.h"

namespace host::render {

namespace {

// A shadow lies this far above its ground, so that the ground never shows through it.
constexpr float kLift = 0.01f;

// The corner comes from the vertex index, so the attributes need to hold only per-instance data.
// With radius 2, corner (1, -1) lands 2 along x and -2 along z from the centre. The same corner
// measures the fade: length 1 is the rim, and the quad's corners, at about 1.41, are discarded.
constexpr const char* kShadowVertexShader = R"(
layout(location = 0) in vec4 aCentreAndRadius;
layout(location = 1) in float aAlpha;
uniform mat4 uViewProjection;
out vec2 vCorner;
out float vAlpha;
const vec2 kCorners[6] = vec2[6](vec2(-1.0, -1.0), vec2(1.0, 1.0), vec2(1.0, -1.0),
                                 vec2(-1.0, -1.0), vec2(-1.0, 1.0), vec2(1.0, 1.0));
void main() {
  vCorner = kCorners[gl_VertexID];
  vAlpha = aAlpha;
  vec3 at = aCentreAndRadius.xyz + vec3(vCorner.x, 0.0, vCorner.y) * aCentreAndRadius.w;
  gl_Position = uViewProjection * vec4(at, 1.0);
}
)";

// Dark in the middle, fading to nothing at the rim.
constexpr const char* kShadowFragmentShader = R"(
in vec2 vCorner;
in float vAlpha;
out vec4 fragColor;
void main() {
  float alpha = vAlpha * (1.0 - smoothstep(0.35, 1.0, length(vCorner)));
  if (alpha <= 0.0) discard;
  fragColor = vec4(0.0, 0.0, 0.0, alpha);
}
)";

}  // namespace

// The uniform is looked up in program_, so program_ must stay declared before viewProjection_.
// Location 0 reads four floats starting at x, so x, y, z and radius must stay adjacent in
// Instance.
ShadowPass::ShadowPass(const GlApi& gl)
    : gl_(gl),
      program_(gl, kShadowVertexShader, kShadowFragmentShader),
      viewProjection_(program_.Uniform("uViewProjection")),
      quads_(gl, sizeof(Instance), {{0, 4, offsetof(Instance, x)}, {1, 1, offsetof(Instance, alpha)}}) {}

void ShadowPass::Collect(Engine& engine) {
  instances_.clear();
  for (const BlobShadow* shadow : engine.Service<EnabledComponents<BlobShadow>>().Items()) {
    if (shadow->IsDestroyed()) continue;
    const ShadowSpot spot = shadow->Spot();
    if (spot.alpha <= 0.0f || spot.radius <= 0.0f) continue;
    instances_.push_back({spot.centre.x, spot.centre.y + kLift, spot.centre.z, spot.radius, spot.alpha});
  }
  quads_.Upload(instances_.data(), instances_.size());
}

void ShadowPass::Draw(const SceneView& view) const {
  if (instances_.empty()) return;
  program_.Use();
  gl_.UniformMatrix4fv(viewProjection_, 1, GL_FALSE, view.viewProjection.Data());
  quads_.Draw();
}

}  // namespace host::render

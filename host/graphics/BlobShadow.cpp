#include "host/graphics/BlobShadow.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/core/EnabledComponents.h"
#include "host/math/Mathf.h"
#include "host/scene/Transform.h"

namespace host {

namespace {
// At the fade height the shadow keeps this share of its size and of its darkness: a throw high in
// the air still shows where it is.
constexpr float kHighSize = 0.6f;
constexpr float kHighDarkness = 0.4f;
}  // namespace

ShadowSpot BlobShadow::Spot() const {
  const Vector3 at = Transform().Position();
  // A unit sinking into the ground keeps its full shadow.
  const float height = Mathf::Max(at.y - groundHeight, 0.0f);
  const float rise = fadeHeight > 0.0f ? Mathf::Clamp01(height / fadeHeight) : 1.0f;
  return {{at.x, groundHeight, at.z},
          radius * Mathf::LerpUnclamped(1.0f, kHighSize, rise),
          opacity * Mathf::LerpUnclamped(1.0f, kHighDarkness, rise)};
}

void BlobShadow::OnInject(DiContainer& /*container*/) { Engine().Service<EnabledComponents<BlobShadow>>().Expect(); }

void BlobShadow::OnDestroy() { Engine().Service<EnabledComponents<BlobShadow>>().Unexpect(); }

void BlobShadow::OnEnable() { Engine().Service<EnabledComponents<BlobShadow>>().Add(*this); }

void BlobShadow::OnDisable() { Engine().Service<EnabledComponents<BlobShadow>>().Remove(*this); }

void BlobShadow::RegisterType(content::TypeRegistry& registry) {
  registry.Component<BlobShadow>("host::BlobShadow")
      .Field("radius", &BlobShadow::radius, content::Min(0))
      .Field("opacity", &BlobShadow::opacity, content::Min(0) | content::Max(1))
      .Field("groundHeight", &BlobShadow::groundHeight)
      .Field("fadeHeight", &BlobShadow::fadeHeight, content::Min(0));
}

}  // namespace host

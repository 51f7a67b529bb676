/*
 * Places a sprite's quad in the world and keeps the component known to the engine's
 * EnabledComponents service. Inject and destroy pair Expect with Unexpect, enable and disable pair
 * Add with Remove, so a change to one hook needs the matching change in its partner. Registration
 * exposes the sprite through its name, as the component itself holds only a pointer.
 */
#include "host/graphics/SpriteRenderer.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/core/EnabledComponents.h"
#include "host/ui/Sprite.h"
#include "host/ui/SpriteLibrary.h"

namespace host {

std::string SpriteRenderer::SpriteName() const { return sprite != nullptr ? sprite->name : std::string(); }

// An empty name clears the sprite without asking the library, and SpriteName turns that null back
// into an empty name.
void SpriteRenderer::SetSpriteName(std::string name) {
  sprite = name.empty() ? nullptr : Engine::Current().Service<ui::SpriteLibrary>().Get(name);
}

std::array<Vector3, 4> SpriteRenderer::Corners(Vector3 cameraRight, Vector3 cameraUp) const {
  const host::Transform& transform = Transform();
  const Vector3 scale = transform.LossyScale();
  // Half extents keep the quad centred: size.x 2 at scale 3 puts the sides 3 units from the
  // centre. Facing the camera drops the object's rotation but keeps its scale.
  const Vector3 right = (faceCamera ? cameraRight : transform.Right()) * (0.5f * size.x * scale.x);
  const Vector3 up = (faceCamera ? cameraUp : transform.Up()) * (0.5f * size.y * scale.y);
  const Vector3 centre = transform.Position();
  return {centre - right - up, centre + right - up, centre + right + up, centre - right + up};
}

// Pooled ones are built with the level and enabled when taken: the list makes room for them now.
void SpriteRenderer::OnInject(DiContainer& /*container*/) { Engine().Service<EnabledComponents<SpriteRenderer>>().Expect(); }

void SpriteRenderer::OnDestroy() { Engine().Service<EnabledComponents<SpriteRenderer>>().Unexpect(); }

void SpriteRenderer::OnEnable() { Engine().Service<EnabledComponents<SpriteRenderer>>().Add(*this); }

void SpriteRenderer::OnDisable() { Engine().Service<EnabledComponents<SpriteRenderer>>().Remove(*this); }

void SpriteRenderer::RegisterType(content::TypeRegistry& registry) {
  registry.Component<SpriteRenderer>("host::SpriteRenderer")
      .Property("sprite", &SpriteRenderer::SpriteName, &SpriteRenderer::SetSpriteName)
      .Field("color", &SpriteRenderer::color)
      .Field("size", &SpriteRenderer::size)
      .Field("faceCamera", &SpriteRenderer::faceCamera);
}

}  // namespace host

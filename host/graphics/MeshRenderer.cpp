/*
 * Keeps the engine's list of enabled mesh renderers in step with this component's life. Injection
 * and destruction bracket the room held for it, enabling and disabling its place in the list.
 */
#include "host/graphics/MeshRenderer.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/core/EnabledComponents.h"

namespace host {

// Pooled ones are built with the level and enabled when taken: the list makes room for them now.
void MeshRenderer::OnInject(DiContainer& /*container*/) { Engine().Service<EnabledComponents<MeshRenderer>>().Expect(); }

// Gives back the room that OnInject asked for.
void MeshRenderer::OnDestroy() { Engine().Service<EnabledComponents<MeshRenderer>>().Unexpect(); }

void MeshRenderer::OnEnable() { Engine().Service<EnabledComponents<MeshRenderer>>().Add(*this); }

void MeshRenderer::OnDisable() { Engine().Service<EnabledComponents<MeshRenderer>>().Remove(*this); }

void MeshRenderer::RegisterType(content::TypeRegistry& registry) {
  // The names are listed by hand: a new shape needs an entry here and a case in
  // BuildPrimitiveMesh, which otherwise returns an empty mesh.
  registry.Enum<PrimitiveShape>("host::PrimitiveShape", {{"Box", PrimitiveShape::Box},
                                                         {"Sphere", PrimitiveShape::Sphere},
                                                         {"Capsule", PrimitiveShape::Capsule},
                                                         {"Cylinder", PrimitiveShape::Cylinder},
                                                         {"Plane", PrimitiveShape::Plane}});
  registry.Component<MeshRenderer>("host::MeshRenderer")
      .Field("shape", &MeshRenderer::shape)
      .Field("color", &MeshRenderer::color)
      .Field("visible", &MeshRenderer::visible);
}

}  // namespace host

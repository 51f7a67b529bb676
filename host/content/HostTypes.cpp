/*
 * Fills the caller's registry by calling the registration of each host type or subsystem in turn;
 * nothing is kept here. LoadSession looks up the "$type" of a data asset in the registry of its
 * database and reports a name it does not find as unknown, so a new type needs its call in this
 * list.
 */
#include "host/content/HostTypes.h"

#include "host/animation/Animator.h"
#include "host/camera/Camera.h"
#include "host/camera/CameraFit.h"
#include "host/content/ProjectSettings.h"
#include "host/graphics/BlobShadow.h"
#include "host/graphics/MeshRenderer.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/graphics/WorldText.h"
#include "host/particles/ParticleEffect.h"
#include "host/physics/PhysicsTypes.h"
#include "host/tween/TweenTypes.h"
#include "host/ui/UiTypes.h"

namespace host::content {

void RegisterHostTypes(TypeRegistry& registry) {
  ProjectSettings::RegisterType(registry);
  Animator::RegisterType(registry);
  Camera::RegisterType(registry);
  CameraFit::RegisterType(registry);
  BlobShadow::RegisterType(registry);
  MeshRenderer::RegisterType(registry);
  SpriteRenderer::RegisterType(registry);
  WorldText::RegisterType(registry);
  ParticleEffect::RegisterType(registry);
  physics::RegisterPhysicsTypes(registry);
  tween::RegisterTweenTypes(registry);
  ui::RegisterUiTypes(registry);
}

}  // namespace host::content

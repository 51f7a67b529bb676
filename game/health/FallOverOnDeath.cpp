/*
 * Plays a death as one tween sequence: the turn and the sinking run side by side for
 * `fallDuration`, and the despawn follows as the last step. OnCreate fills in the missing refs and
 * subscribes to the death; without a health it logs an error and the unit never falls.
 */
#include "game/health/FallOverOnDeath.h"

#include "game/uikit/Extensions.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"

void FallOverOnDeath::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<FallOverOnDeath>("FallOverOnDeath")
      .Field("healthSystem", &FallOverOnDeath::healthSystem)
      .Field("model", &FallOverOnDeath::model)
      .Field("fallAngle", &FallOverOnDeath::fallAngle)
      .Field("fallDuration", &FallOverOnDeath::fallDuration, host::content::Min(0))
      .Field("sinkDepth", &FallOverOnDeath::sinkDepth);
}

void FallOverOnDeath::OnCreate() {
  if (!healthSystem) healthSystem = GetComponentInChildren<HealthSystemLogic::HealthSystem>(true);
  if (!model) model = &Transform();
  if (!healthSystem) {
    Engine().Log().Error("FallOverOnDeath on '" + GameObject().Name() + "' has no health system to follow.");
    return;
  }
  healthSystem->OnDied.Add(this, &FallOverOnDeath::HealthSystem_OnDied);
}

void FallOverOnDeath::OnDestroy() {
  // The health may be destroyed before this component, and then there is nothing left to
  // unsubscribe from.
  if (healthSystem) healthSystem->OnDied.Remove(this, &FallOverOnDeath::HealthSystem_OnDied);
}

// Away from the player: the lanes' forward axis points away from it, and a positive turn about
// the right axis tips the model's top forward.
void FallOverOnDeath::HealthSystem_OnDied(HealthAffectInfo&) {
  host::Transform& shown = *model;
  // Both goals are relative to the pose at the moment of death, in the parent's space. With the
  // defaults, a model at pitch 0 and height 0 ends at pitch 80 and height -0.4 after half a
  // second.
  const host::Vector3 angles = shown.LocalEulerAngles() + host::Vector3{fallAngle, 0.0f, 0.0f};
  const host::Vector3 sunk = shown.LocalPosition() - host::Vector3{0.0f, sinkDepth, 0.0f};
  // Its target is this component, so the fall ends with it.
  Engine()
      .Service<host::tween::TweenManager>()
      .NewSequence()
      .SetTarget(this)
      .Append(host::tween::LocalRotate(shown, angles, fallDuration).SetEase(host::tween::Ease::InQuad))
      .Join(host::tween::LocalMove(shown, sunk, fallDuration).SetEase(host::tween::Ease::InQuad))
      .AppendCallback([this] { ExtensionComponent::Despawn(*this, false); })
      .Play();
}

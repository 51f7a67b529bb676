/*
 * Builds and registers the effects that act on a transform: three punches, a shake and a move onto
 * another transform. Each kind supplies its tween through CreateTween, while the transform it acts
 * on lives in the shared EffectTween base, which fills it in at creation.
 */
#include "game/uikit/tween/EffectTweens.h"

#include "host/content/TypeBuilder.h"
#include "host/scene/GameObject.h"
#include "host/tween/TransformTweens.h"

namespace TweenComponents {

namespace {
// The fields every punch shares, after its own change field.
template <class Kind>
void RegisterPunch(host::content::TypeRegistry& registry, const char* name, const char* changeName,
                   host::Vector3 Kind::*change) {
  // PunchTween has no registration of its own, so its two fields are listed here for each punch
  // and the registered base is EffectTween. The change field comes in as a parameter because its
  // name varies between PushDelta and ScaleChange.
  registry.Component<Kind>(name)
      .template Base<EffectTween>()
      .Field(changeName, change)
      .Field("BounceCount", &PunchTween::BounceCount, host::content::Range(0, 1000))
      .Field("Elasticity", &PunchTween::Elasticity, host::content::Range(0, 1));
}
}  // namespace

void EffectTween::OnCreate() {
  // The default is filled in before the base step runs, so that step and later CanBeExecuted
  // checks already find a transform.
  if (!TransformToChange) TransformToChange = Transform();
  TweenBase::OnCreate();
}

void EffectTween::RegisterType(host::content::TypeRegistry& registry) {
  // Registered as a base, so the effects below inherit the TransformToChange field and need not
  // list it again.
  registry.Component<EffectTween>("TweenComponents::EffectTween")
      .Base<TweenBase>()
      .Field("TransformToChange", &EffectTween::TransformToChange);
}

void PushPositionTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterPunch(registry, "TweenComponents::PushPositionTween", "PushDelta", &PushPositionTween::PushDelta);
}

host::tween::Tween PushPositionTween::CreateTween(bool) {
  // Punch adds the duration, bounce count and elasticity, and dereferences TransformToChange, so
  // CanBeExecuted has to hold before this is called.
  return Punch(&host::tween::PunchPosition, PushDelta);
}

void PushRotationTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterPunch(registry, "TweenComponents::PushRotationTween", "PushDelta", &PushRotationTween::PushDelta);
}

host::tween::Tween PushRotationTween::CreateTween(bool) {
  return Punch(&host::tween::PunchRotation, PushDelta);
}

void PushScaleTween::RegisterType(host::content::TypeRegistry& registry) {
  RegisterPunch(registry, "TweenComponents::PushScaleTween", "ScaleChange", &PushScaleTween::ScaleChange);
}

host::tween::Tween PushScaleTween::CreateTween(bool) {
  // ScaleChange is an offset, not a final scale: 0.2 on a scale of 1 swings out toward 1.2 and
  // settles back at 1.
  return Punch(&host::tween::PunchScale, ScaleChange);
}

void ShakePositionTween::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ShakePositionTween>("TweenComponents::ShakePositionTween")
      .Base<EffectTween>()
      .Field("Strength", &ShakePositionTween::Strength)
      .Field("Vibrato", &ShakePositionTween::Vibrato, host::content::Range(0, 1000))
      .Field("Randomness", &ShakePositionTween::Randomness, host::content::Range(0, 90))
      .Field("Snapping", &ShakePositionTween::Snapping)
      .Field("FadeOut", &ShakePositionTween::FadeOut);
}

host::tween::Tween ShakePositionTween::CreateTween(bool) {
  // The shake has its own settings, so it calls the tween library directly instead of going
  // through Punch.
  return host::tween::ShakePosition(*TransformToChange, Duration(), Strength, Vibrato, Randomness, FadeOut)
      .SetSnapping(Snapping);
}

void ChangePositionToTransformTween::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ChangePositionToTransformTween>("TweenComponents::ChangePositionToTransformTween")
      .Base<EffectTween>()
      .Field("TargetPosition", &ChangePositionToTransformTween::TargetPosition);
}

host::tween::Tween ChangePositionToTransformTween::CreateTween(bool) {
  // The gap is measured once, when the tween is created: from (1, 0, 0) to (4, 2, 0) the move is
  // by (3, 2, 0). Both references are dereferenced here, which is why CanBeExecuted also requires
  // TargetPosition.
  const host::Vector3 change = TargetPosition->Position() - TransformToChange->Position();
  // A blendable move adds its change to other moves running on the same transform, so it takes a
  // difference and not a destination.
  return host::tween::BlendableMoveBy(*TransformToChange, change, Duration());
}

}  // namespace TweenComponents

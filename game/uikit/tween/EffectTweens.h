#pragma once

#include "game/uikit/tween/TweenBase.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/scene/Transform.h"

namespace TweenComponents {

// The one-shot effects on a transform (its own when left empty). They ignore the direction: a
// reverse run plays the same effect, and a reset only rewinds the previous effect.
class EffectTween : public TweenBase {
 public:
  bool CanBeExecuted() const override { return TweenBase::CanBeExecuted() && TransformToChange; }

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<host::Transform> TransformToChange;

 protected:
  void OnCreate() override;
};

// A punch of the local position by PushDelta that swings BounceCount times and ends where it began.
class PushPositionTween final : public EffectTween {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  host::Vector3 PushDelta;
  int BounceCount = 0;
  float Elasticity = 0.0f;

 protected:
  host::tween::Tween CreateTween(bool straight) override;
};

// A punch of the local rotation by PushDelta degrees.
class PushRotationTween final : public EffectTween {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  host::Vector3 PushDelta;
  int BounceCount = 0;
  float Elasticity = 0.0f;

 protected:
  host::tween::Tween CreateTween(bool straight) override;
};

// A punch of the local scale by ScaleChange.
class PushScaleTween final : public EffectTween {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  host::Vector3 ScaleChange;
  int BounceCount = 0;
  float Elasticity = 0.0f;

 protected:
  host::tween::Tween CreateTween(bool straight) override;
};

// A shake of the local position that ends where it began.
class ShakePositionTween final : public EffectTween {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  host::Vector3 Strength = host::Vector3::One();
  int Vibrato = 5;
  float Randomness = 0.0f;
  bool Snapping = false;
  bool FadeOut = true;

 protected:
  host::tween::Tween CreateTween(bool straight) override;
};

// Moves a transform onto where TargetPosition stands when the run starts, by a blendable move
// without loops; a target that moves afterwards is not followed.
class ChangePositionToTransformTween final : public EffectTween {
 public:
  bool CanBeExecuted() const override { return EffectTween::CanBeExecuted() && TargetPosition; }

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<host::Transform> TargetPosition;

 protected:
  host::tween::Tween CreateTween(bool straight) override;
  bool AppliesLoops() const override { return false; }
};

}  // namespace TweenComponents

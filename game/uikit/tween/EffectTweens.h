#pragma once

#include "game/uikit/tween/TweenBase.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/scene/Transform.h"
#include "host/tween/TransformTweens.h"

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

// Out by a change and back, swinging BounceCount times, Elasticity (0 to 1) setting how far
// each swing goes back past the rest value; it ends where it began.
class PunchTween : public EffectTween {
 public:
  int BounceCount = 0;
  float Elasticity = 0.0f;

 protected:
  using PunchFunction = host::tween::Tween (*)(host::Transform&, host::Vector3, float, int, float);
  host::tween::Tween Punch(PunchFunction punch, host::Vector3 change) const {
    return punch(*TransformToChange, change, Duration(), BounceCount, Elasticity);
  }
};

// A punch of the local position.
class PushPositionTween final : public PunchTween {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  host::Vector3 PushDelta;

 protected:
  host::tween::Tween CreateTween(bool straight) override;
};

// A punch of the local rotation, in degrees.
class PushRotationTween final : public PunchTween {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  host::Vector3 PushDelta;

 protected:
  host::tween::Tween CreateTween(bool straight) override;
};

// A punch of the local scale.
class PushScaleTween final : public PunchTween {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  host::Vector3 ScaleChange;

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

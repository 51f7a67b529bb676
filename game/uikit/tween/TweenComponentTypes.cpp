/*
 * Registers the tween component types with the content registry in a single call. The common bases
 * come first, then the sequence and the property tweens, then the effect tweens, and last the two
 * types that live outside the TweenComponents namespace. A new component type needs its own line
 * here to be part of this call.
 */
#include "game/uikit/tween/TweenComponentTypes.h"

#include "game/uikit/tween/CanvasGroupFadeTween.h"
#include "game/uikit/tween/ChangeObjectStateOnTweenComplete.h"
#include "game/uikit/tween/EffectTweens.h"
#include "game/uikit/tween/Executable.h"
#include "game/uikit/tween/ImageTweens.h"
#include "game/uikit/tween/Sequence.h"
#include "game/uikit/tween/SliderValueTween.h"
#include "game/uikit/tween/SpriteTextAlphaTweens.h"
#include "game/uikit/tween/TransformValueTweens.h"
#include "game/uikit/tween/TweenBase.h"
#include "game/uikit/tween/TweenGroupExecute.h"

void RegisterTweenComponentTypes(host::content::TypeRegistry& registry) {
  // Sequence, TweenBase and TweenGroupExecute name Executable as their base, so it goes ahead of
  // them.
  TweenComponents::Executable::RegisterType(registry);
  // This call also registers the records for the base, loop and execution settings, which
  // therefore have no line of their own.
  TweenComponents::TweenBase::RegisterType(registry);
  TweenComponents::Sequence::RegisterType(registry);
  TweenComponents::CanvasGroupFadeTween::RegisterType(registry);
  TweenComponents::ChangeScaleTween::RegisterType(registry);
  TweenComponents::ChangeScaleRectTween::RegisterType(registry);
  TweenComponents::ImageAlphaTween::RegisterType(registry);
  TweenComponents::ImageFillAmountTween::RegisterType(registry);
  TweenComponents::SliderValueTween::RegisterType(registry);
  TweenComponents::SpriteAlphaTween::RegisterType(registry);
  TweenComponents::TextAlphaTween::RegisterType(registry);
  TweenComponents::ChangePositionTween::RegisterType(registry);
  TweenComponents::ChangeAnchoredPositionTween::RegisterType(registry);
  TweenComponents::ChangeRotationTween::RegisterType(registry);
  TweenComponents::EffectTween::RegisterType(registry);
  TweenComponents::PushPositionTween::RegisterType(registry);
  TweenComponents::PushRotationTween::RegisterType(registry);
  TweenComponents::PushScaleTween::RegisterType(registry);
  TweenComponents::ShakePositionTween::RegisterType(registry);
  TweenComponents::ChangePositionToTransformTween::RegisterType(registry);
  // Registered under its bare class name, without the namespace prefix that Sequence and the
  // property tweens carry.
  TweenGroupExecute::RegisterType(registry);
  ChangeObjectStateOnTweenComplete::RegisterType(registry);
}

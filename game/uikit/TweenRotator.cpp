/*
 * Keeps a transform turning through an endless tween for as long as the component is enabled. Each
 * enable draws a new axis and angle, and disabling puts the transform back before dropping the
 * tween.
 */
#include "game/uikit/TweenRotator.h"

#include <cmath>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/math/Mathf.h"
#include "host/tween/TransformTweens.h"

namespace {
// Uniform over the sphere: a uniform height and a uniform turn about the vertical.
host::Vector3 RandomUnitVector(host::Random& random) {
  const float z = random.Range(-1.0f, 1.0f);
  const float turn = random.Range(0.0f, 2.0f * host::Mathf::Pi);
  // With z at 0.6 the ring's radius is 0.8, and 0.36 + 0.64 gives a vector of length 1.
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(turn), ring * std::sin(turn), z};
}
}  // namespace

void TweenRotator::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<TweenRotator>("TweenRotator")
      .Field("tempoLimimts", &TweenRotator::tempoLimimts)
      .Field("singularRotationTime", &TweenRotator::singularRotationTime, host::content::Min(1.401298e-45))
      .Field("target", &TweenRotator::target, host::content::OwnComponentByDefault());
}

void TweenRotator::OnEnable() {
  host::Random& random = Engine().Random();
  const float angle = random.Range(tempoLimimts.x, tempoLimimts.y);
  const host::Vector3 axis = RandomUnitVector(random);
  // An angle of 90 on the axis (0, 0.6, 0.8) passes (0, 54, 72) as the turn per loop. Incremental
  // loops carry on from where the last one ended, and linear easing avoids a change of speed at
  // the joins.
  tween = host::tween::LocalRotate(*target, axis * angle, singularRotationTime)
              .SetLoops(-1, host::tween::LoopType::Incremental)
              .SetEase(host::tween::Ease::Linear);
}

void TweenRotator::OnDisable() {
  // The rewind has to come first, since a killed tween can no longer be rewound.
  tween.Rewind();
  tween.Kill();
}

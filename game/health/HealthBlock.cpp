/*
 * Animates a block between a resting height of 0 and `fallDist` below it. Fall and Rise record the
 * wanted state first, then build a sequence that PlayInternalSeq puts in place of the running one.
 * Each sequence finishes in EndSeq, which releases it and raises OnAnimEnd. `_expectedState`
 * therefore tells where the block is heading, not where it stands.
 */
#include "game/health/HealthBlock.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenManager.h"

void HealthBlock::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<HealthBlock>("HealthBlock")
      .Field("fallDuration", &HealthBlock::fallDuration)
      .Field("fallDist", &HealthBlock::fallDist)
      .Field("fadeDuration", &HealthBlock::fadeDuration)
      .Field("blockRT", &HealthBlock::blockRT)
      .Field("blockIMG", &HealthBlock::blockIMG);
}

bool HealthBlock::TryChangeState(bool state) {
  // Compared with the target state, so repeating a request mid-way does not restart the animation.
  if (state == _expectedState) return false;
  state ? Rise() : Fall();
  return true;
}

void HealthBlock::Fall() {
  if (!_expectedState) return;
  _expectedState = false;
  PlayInternalSeq(Engine()
                      .Service<host::tween::TweenManager>()
                      .NewSequence()
                      .SetTarget(this)
                      .Append(MoveTo(-fallDist))
                      .Append(FadeTo(0.0f, fadeDuration))
                      .AppendCallback([this] { EndSeq(); }));
}

void HealthBlock::Rise() {
  if (_expectedState) return;
  _expectedState = true;
  host::tween::Sequence sequence = Engine().Service<host::tween::TweenManager>().NewSequence().SetTarget(this);
  const float alpha = blockIMG->color.a;
  // The fade time shrinks with what is left to fade: from alpha 0.25 it takes 0.1 * 0.75 = 0.075
  // seconds. A block caught while still dropping is opaque, so it skips the fade and moves up at
  // once.
  if (alpha < 1.0f) sequence.Append(FadeTo(1.0f, fadeDuration * (1.0f - alpha)));
  PlayInternalSeq(sequence.Append(MoveTo(0.0f)).AppendCallback([this] { EndSeq(); }));
}

// The tweens hold refs, so a part destroyed before its block is simply no longer written.
host::tween::Tween HealthBlock::MoveTo(float localY) const {
  host::Ref<host::Transform> moved = &blockRT->Transform();
  return Engine()
      .Service<host::tween::TweenManager>()
      .To([moved] { return moved ? moved->LocalPosition().y : 0.0f; },
          [moved](float y) {
            if (!moved) return;
            host::Vector3 position = moved->LocalPosition();
            position.y = y;
            moved->SetLocalPosition(position);
          },
          localY, fallDuration)
      .SetEase(host::tween::Ease::OutSine);
}

host::tween::Tween HealthBlock::FadeTo(float alpha, float duration) const {
  host::Ref<host::ui::Image> image = blockIMG;
  return Engine()
      .Service<host::tween::TweenManager>()
      .To([image] { return image ? image->color.a : 0.0f; },
          [image](float value) {
            if (image) image->color.a = value;
          },
          alpha, duration);
}

void HealthBlock::PlayInternalSeq(host::tween::Sequence sequence) {
  isInit = true;
  // The old sequence must stop first, or two would write the same height and alpha.
  moveSeq.Kill();
  moveSeq = sequence;
  moveSeq.Play();
}

void HealthBlock::EndSeq() {
  // Cleared before the event, so that a listener may start a new animation from it without having
  // that one killed here.
  ClearSeq();
  OnAnimEnd.Raise();
}

void HealthBlock::ClearSeq() {
  moveSeq.Kill();
  moveSeq = {};
}

void HealthBlock::Init(bool isForced) {
  if (!isInit || isForced) isInit = true;
}

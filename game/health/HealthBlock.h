#pragma once

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace host::content {
class TypeRegistry;
}

// One point of a discrete health bar: falls and fades out when lost, fades in and rises when
// regained. A change of mind mid-way starts the new animation from where the block stands.
class HealthBlock : public host::Component {
 public:
  const host::tween::Sequence& MoveSeq() const { return moveSeq; }
  bool ExpectedState() const { return _expectedState; }
  bool IsInit() const { return isInit; }

  // False when the block already is, or is moving to, that state.
  bool TryChangeState(bool state);
  void Rise();
  void Fall();
  void PlayInternalSeq(host::tween::Sequence sequence);
  void EndSeq();
  void ClearSeq();
  void Init(bool isForced);

  static void RegisterType(host::content::TypeRegistry& registry);

  float fallDuration = 0.3f;
  float fallDist = 60.0f;
  float fadeDuration = 0.1f;
  host::Ref<host::ui::RectTransform> blockRT;
  host::Ref<host::ui::Image> blockIMG;
  host::Event<> OnAnimEnd;

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  host::tween::Tween MoveTo(float localY) const;
  host::tween::Tween FadeTo(float alpha, float duration) const;

  host::tween::Sequence moveSeq;
  bool isInit = false;
  bool _expectedState = true;
};

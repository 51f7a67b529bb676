#pragma once

#include <functional>
#include <string>

#include "game/uikit/tween/TweenBase.h"
#include "host/Engine.h"
#include "host/core/Ref.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"

namespace TweenComponents {

// The shared rules of the kinds that tween one value of a target between a start and a finish
// value. `Kind` names its own fields through the member pointers kTarget, kStart, kFinish and
// kCurrentAsFinish; `Access` reads, writes and tweens the value on the target:
//   using Target, Value; static Value Read(const Target&); static void Write(Target&, Value);
//   static host::tween::Tween TweenTo(host::tween::TweenManager&, Target&, Value, float duration);
//   static std::string MissingTargetMessage(const std::string& objectName);  // empty: none
//   static constexpr bool kTakesCurrentAsFinish, kUnscaled;
//   optionally static Target* FindOn(host::GameObject&), the target on the own object when the
//   field is empty (else the own object's component of the target's type).
template <class Kind, class Access>
class ValueTween : public TweenBase {
 public:
  using Value = typename Access::Value;
  using Target = typename Access::Target;

  void CheckValueOverrideOnAwake() override {
    if constexpr (Access::kTakesCurrentAsFinish) {
      if (Target* target = TargetOf(); target != nullptr && Self().*Kind::kCurrentAsFinish) {
        Self().*Kind::kFinish = Access::Read(*target);
      }
    }
    TweenBase::CheckValueOverrideOnAwake();
  }

  void ApplyCurrentValueAsStartValue() override {
    if (Target* target = TargetOf()) Self().*Kind::kStart = Access::Read(*target);
  }

  bool CanBeExecuted() const override { return TweenBase::CanBeExecuted() && TargetOf() != nullptr; }

  void ResetValue(bool applyStartValue) override {
    if (Target* target = TargetOf()) Access::Write(*target, applyStartValue ? Self().*Kind::kStart : Self().*Kind::kFinish);
  }

 protected:
  void OnCreate() override {
    auto& target = Self().*Kind::kTarget;
    if (!target) {
      // A kind may look for less on its own object than its field accepts.
      if constexpr (requires(host::GameObject& own) { Access::FindOn(own); }) {
        target = Access::FindOn(GameObject());
      } else {
        target = GetComponent<Target>();
      }
    }
    if (target) {
      CheckValueOverrideOnAwake();
      return;
    }
    const std::string message = Access::MissingTargetMessage(GameObject().Name());
    if (!message.empty()) Engine().Log().Error(message);
  }

  host::tween::Tween CreateTween(bool straight) override {
    destination_ = straight ? Self().*Kind::kFinish : Self().*Kind::kStart;
    auto& manager = Engine().template Service<host::tween::TweenManager>();
    const host::tween::Tween tween = Access::TweenTo(manager, *TargetOf(), destination_, Duration());
    if constexpr (Access::kUnscaled) tween.SetUnscaled();
    return tween;
  }

 private:
  Kind& Self() { return static_cast<Kind&>(*this); }
  const Kind& Self() const { return static_cast<const Kind&>(*this); }
  Target* TargetOf() const { return (Self().*Kind::kTarget).Get(); }

  Value destination_{};
};

// A tween of a value that `read` and `write` reach on `target`; it stops touching the target once
// the target is destroyed.
template <class T, class V, class Read, class Write>
host::tween::Tween GuardedTween(host::tween::TweenManager& manager, T& target, Read read, Write write, V to,
                                float duration) {
  const host::Ref<T> ref(target);
  return manager.To(std::function<V()>([ref, read] { return ref ? read(*ref) : V{}; }),
                    std::function<void(V)>([ref, write](V value) {
                      if (ref) write(*ref, value);
                    }),
                    to, duration);
}

// The error of the kinds that log a missing image (the canvas-group and colour kinds share it).
inline std::string MissingImageMessage(const std::string& objectName) {
  return "There`s no Image for tween on " + objectName + "!";
}

}  // namespace TweenComponents

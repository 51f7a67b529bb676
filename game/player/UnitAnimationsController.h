#pragma once

#include <string_view>

#include "host/animation/Animator.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Plays a unit's animations by firing its animator's triggers on the unit's events; each kind of
// unit picks the events. A unit without an animator listens to nothing, so it stays silent.
class UnitAnimationsController : public host::Component {
 public:
  virtual void HandleAttack() {}
  virtual void HandleHeadshot() {}
  virtual void HandleBodyshot() {}

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnStart() override;
  void OnDestroy() override { UnsubscribeFromEvents(); }

  virtual void SubscribeForEvents() = 0;
  virtual void UnsubscribeFromEvents() = 0;

  void SetTrigger(std::string_view name) { animator->SetTrigger(name); }
  // After every other reaction is dropped, so nothing plays over this one.
  void SetLastTrigger(std::string_view name) {
    UnsubscribeFromEvents();
    SetTrigger(name);
  }

  host::Ref<host::Animator> animator;
};

/*
 * Carries the details of a health change: how much, where, by whom, on which health and zone, and
 * whether effects are wanted. It is passed by reference and has setters, so a change made by one
 * receiver is seen by those after it. Nothing in it tells harm from healing; that depends on the
 * call it is given to.
 */
#pragma once

#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/scene/GameObject.h"

// Forward declarations are enough for the refs and pointers below, and keep this header from
// including the health system.
class HitZone;

namespace HealthSystemLogic {
class HealthSystem;
}

// One health change, shared by every listener of that change.
class HealthAffectInfo {
 public:
  // An amount alone leaves the position at zero and asks for no effects, since there is no place
  // to show them.
  explicit HealthAffectInfo(float amount) : amount_(amount) {}
  // Giving a position turns effects on; the longer constructors leave that choice to the caller.
  HealthAffectInfo(float amount, host::Vector3 position) : amount_(amount), position_(position), isVfxRequired_(true) {}
  HealthAffectInfo(float amount, host::Vector3 position, bool isVfxRequired)
      : amount_(amount), position_(position), isVfxRequired_(isVfxRequired) {}
  HealthAffectInfo(float amount, host::Vector3 position, host::GameObject* dealer, bool isVfxRequired)
      : dealer_(dealer), amount_(amount), position_(position), isVfxRequired_(isVfxRequired) {}

  HealthSystemLogic::HealthSystem* TargetHealthSystem() const { return target_.Get(); }
  void SetTargetHealthSystem(HealthSystemLogic::HealthSystem* target);
  host::GameObject* AffectDealer() const { return dealer_.Get(); }
  void SetAffectDealer(host::GameObject* dealer) { dealer_ = dealer; }
  host::Vector3 AffectPosition() const { return position_; }
  void SetAffectPosition(host::Vector3 position) { position_ = position; }
  float Amount() const { return amount_; }
  void SetAmount(float amount) { amount_ = amount; }
  bool IsVfxRequired() const { return isVfxRequired_; }
  void SetIsVfxRequired(bool required) { isVfxRequired_ = required; }
  // The zone a hit struck; none for damage that no hit brought, such as decay or damage over time.
  HitZone* AffectZone() const { return zone_.Get(); }
  void SetAffectZone(HitZone* zone);

 private:
  // These three are empty unless set, so receivers must check the getters for null.
  host::Ref<HealthSystemLogic::HealthSystem> target_;
  host::Ref<host::GameObject> dealer_;
  host::Ref<HitZone> zone_;
  float amount_ = 0.0f;
  host::Vector3 position_ = host::Vector3::Zero();
  bool isVfxRequired_ = false;
};

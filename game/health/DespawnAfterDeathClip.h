#pragma once

#include <string>

#include "game/health/HealthAffectInfo.h"
#include "game/health/HealthSystem.h"
#include "host/animation/Animator.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Removes a dead unit once its animator has played the death clip to its end, so that a player
// sees the whole fall instead of a unit vanishing. A unit whose animator has no such state goes
// at once; one whose clip never ends (it loops, or nothing sets its trigger) goes after
// `longestWait`.
class DespawnAfterDeathClip : public host::Component {
 public:
  void HealthSystem_OnDied(HealthAffectInfo& info);
  void Animator_OnClipEnded(const std::string& state);

  static void RegisterType(host::content::TypeRegistry& registry);

  // By default the first health system on this object or below.
  host::Ref<HealthSystemLogic::HealthSystem> healthSystem;
  // By default the animator on this object.
  host::Ref<host::Animator> animator;
  std::string deathState = "Death";
  float longestWait = 3.0f;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  void Remove();

  bool dying_ = false;
  bool removed_ = false;
};

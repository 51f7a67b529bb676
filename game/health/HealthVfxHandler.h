/*
 * Declares a listener that works purely from damage and heal events, which is why it declines
 * frame steps.
 */
#pragma once

#include "game/health/HealthAffectInfo.h"
#include "game/health/HealthSystemListener.h"
#include "game/uikit/ObjectPoolController.h"
#include "game/uikit/PoolableObjectData.h"
#include "host/core/Ref.h"

namespace HealthSystemLogic::Listeners {

// Takes pooled effects for the damage and heal records that ask for one.
class HealthVfxHandler : public HealthSystemListener {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  // Either kind may stay null, which turns off the effect for that event alone.
  const Quillworks::ObjectPool::PoolableObjectData* _damageVfx = nullptr;
  const Quillworks::ObjectPool::PoolableObjectData* _healVFX = nullptr;

 protected:
  void OnInject(host::DiContainer& container) override;
  void Initialize() override;
  void Deinitialize() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  void OnDamaged(HealthAffectInfo& info);
  void OnHealed(HealthAffectInfo& info);

  // Filled by injection or by the search in Initialize; it may still be empty, so the handlers
  // check it.
  host::Ref<Quillworks::ObjectPool::ObjectPoolController> _poolController;
};

}  // namespace HealthSystemLogic::Listeners

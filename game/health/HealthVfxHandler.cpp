/*
 * Shows a pooled effect when the followed health is damaged or healed. Initialize looks for a pool
 * in the scenes if injection gave none, then subscribes to both events, and Deinitialize undoes
 * both subscriptions. A record that asks for no effect, an unset effect kind or a missing pool
 * ends the handler quietly.
 */
#include "game/health/HealthVfxHandler.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/scene/Transform.h"

namespace HealthSystemLogic::Listeners {

using Quillworks::ObjectPool::ObjectPoolController;

void HealthVfxHandler::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<HealthVfxHandler>("HealthSystemLogic::Listeners::HealthVfxHandler")
      .Base<HealthSystemListener>()
      .Field("_damageVfx", &HealthVfxHandler::_damageVfx)
      .Field("_healVFX", &HealthVfxHandler::_healVFX);
}

void HealthVfxHandler::OnInject(host::DiContainer& container) {
  _poolController = container.TryResolve<ObjectPoolController>();
}

void HealthVfxHandler::Initialize() {
  if (!_poolController) _poolController = Engine().Scenes().FindObjectOfType<ObjectPoolController>();
  HealthSystem()->OnDamaged.Add(this, &HealthVfxHandler::OnDamaged);
  HealthSystem()->OnHealed.Add(this, &HealthVfxHandler::OnHealed);
}

void HealthVfxHandler::Deinitialize() {
  HealthSystem()->OnDamaged.Remove(this, &HealthVfxHandler::OnDamaged);
  HealthSystem()->OnHealed.Remove(this, &HealthVfxHandler::OnHealed);
}

void HealthVfxHandler::OnDamaged(HealthAffectInfo& info) {
  if (!info.IsVfxRequired() || _damageVfx == nullptr || !_poolController) return;
  const host::Vector3 pos = info.AffectPosition();
  // With a dealer, the effect faces from the hit point towards it; without one, it faces outward
  // from this object. A hit at (2, 0, 0) on an object at the origin then gives (1, 0, 0) once
  // normalized.
  const host::Vector3 direction = info.AffectDealer() != nullptr ? info.AffectDealer()->Transform().Position() - pos
                                                                 : pos - Transform().Position();
  if (host::GameObject* effect = _poolController->TryGetObject(_damageVfx, pos)) {
    effect->Transform().SetForward(direction.Normalized());
  }
}

void HealthVfxHandler::OnHealed(HealthAffectInfo& info) {
  if (!info.IsVfxRequired() || _healVFX == nullptr || !_poolController) return;
  // Heals show at the health's own position; the record's position is not used.
  _poolController->TryGetObject(_healVFX, HealthSystem()->Transform().Position());
}

}  // namespace HealthSystemLogic::Listeners

/*
 * Lets the player switch projectile kinds through spawned buttons and pays for limited kinds from
 * the wallet. A selection goes through ChangeData, which marks the button, hands the kind to the
 * shooter and listens for completed attacks; each of those then runs SpendAmmo. Injection has to
 * come before spawning, which uses the container and the resources manager.
 */
#include "game/player/CurrentProjectileController.h"

#include <fmt/format.h>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/scene/GameObject.h"

void CurrentProjectileController::RegisterType(host::content::TypeRegistry& registry) {
  using host::content::Required;
  registry.Component<CurrentProjectileController>("CurrentProjectileController")
      .Field("data", &CurrentProjectileController::data, Required())
      .Field("contentContainer", &CurrentProjectileController::contentContainer, Required())
      .Field("buttonPrefab", &CurrentProjectileController::buttonPrefab, Required())
      .Field("defaultData", &CurrentProjectileController::defaultData, Required());
}

void CurrentProjectileController::OnInject(host::DiContainer& container) {
  container_ = &container;
  resourcesManager = container.Resolve<PlayerResourcesManager>();
  InjectPlayer(container.Resolve<PlayerEntity>());
}

void CurrentProjectileController::InjectPlayer(PlayerEntity& player) {
  // The cast leaves the reference empty when the player's shooter is of another type, which is why
  // OnDestroy tests it.
  shooter = dynamic_cast<PlayerShooter*>(player.Shooter());
}

void CurrentProjectileController::OnDestroy() {
  if (shooter) shooter->OnAttackComplete.Remove(this, &CurrentProjectileController::SpendAmmo);
}

void CurrentProjectileController::SpawnButtons() {
  _buttons.clear();
  _buttons.reserve(data.size());
  for (const ProjectileResourceData* resource : data) {
    host::GameObject& copy = container_->Instantiate(*buttonPrefab, contentContainer.Get());
    auto* button = copy.GetComponent<ProjectileChangeButton>();
    if (button == nullptr) {
      Engine().Log().Error(fmt::format("The button template '{}' of '{}' has no ProjectileChangeButton on its root",
                                       buttonPrefab->Path(), Name()));
      Engine().Destroy(copy);
      // Every button comes from the same template, so the remaining ones would fail in the same
      // way.
      return;
    }
    button->Init(resource, *this, *resourcesManager);
    _buttons.emplace_back(button);
  }
}

void CurrentProjectileController::ChangeData(const ProjectileResourceData& resource, ProjectileChangeButton& button) {
  // Only a limited kind leaves its name in the cache, so a match means a second tap on the kind
  // being spent.
  if (!cachedChangeData.first.empty() && resource.NameInternal() == cachedChangeData.first) {
    SelectDefaultAmmo();
    return;
  }
  for (const host::Ref<ProjectileChangeButton>& spawned : _buttons) {
    ProjectileChangeButton* each = spawned.Get();
    // The references do not own the buttons, so one may already be gone.
    if (each == nullptr) continue;
    if (each == &button) {
      each->SetSelected();
      lastButton = button;
    } else {
      each->SetUnselected();
    }
  }
  const int count = button.Count();
  if (count == 0) {
    button.SetUnselected();
    return;
  }
  // A count of 3 is cached with the name; a count of -1 clears the cache, and SpendAmmo then
  // returns early although it is still subscribed.
  if (count > 0) {
    cachedChangeData.first = resource.NameInternal();
    cachedChangeData.second = count;
  } else {
    ClearSpending();
  }
  shooter->ChangeProjectile(resource.linkedData);
  // Removed first, so that a second selection does not spend twice per throw.
  shooter->OnAttackComplete.Remove(this, &CurrentProjectileController::SpendAmmo);
  shooter->OnAttackComplete.Add(this, &CurrentProjectileController::SpendAmmo);
}

void CurrentProjectileController::SpendAmmo() {
  // These are references into the cache, so SelectDefaultAmmo empties resName as well and has to
  // stay the last step.
  auto& [resName, remaining] = cachedChangeData;
  if (resName.empty()) return;
  // Lowered from the wallet rather than from the count at selection, so that projectiles bought
  // while the kind is selected are not written over.
  remaining = resourcesManager->GetValuePers(resName) - 1;
  resourcesManager->SetValuePers(resName, remaining);
  // With 1 left in the wallet, the throw stores 0 and the default kind returns at once.
  if (remaining <= 0) SelectDefaultAmmo();
}

void CurrentProjectileController::SelectDefaultAmmo() {
  shooter->OnAttackComplete.Remove(this, &CurrentProjectileController::SpendAmmo);
  // Nothing may be selected yet, in which case there is no button to unmark.
  if (ProjectileChangeButton* selected = lastButton.Get()) selected->SetUnselected();
  lastButton.Reset();
  shooter->ChangeProjectile(defaultData);
  ClearSpending();
}

void CurrentProjectileController::ClearSpending() {
  // The empty name is what marks that nothing is being spent; the -1 is not tested anywhere here.
  cachedChangeData.first.clear();
  cachedChangeData.second = -1;
}

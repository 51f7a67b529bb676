/*
 * Forwards a press to the shop's selection, which knows the chosen item and does nothing when none
 * is chosen.
 */
#include "game/economy/shop/ProjectileDataBuyButton.h"

#include "host/content/TypeBuilder.h"

void ProjectileDataBuyButton::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ProjectileDataBuyButton>("ProjectileDataBuyButton")
      .Base<Quillworks::UserInterfaceManager::AbstractButton>()
      .Field("selectionController", &ProjectileDataBuyButton::selectionController, host::content::Required());
}

void ProjectileDataBuyButton::OnButtonClick() { selectionController->BuyProjectile(); }

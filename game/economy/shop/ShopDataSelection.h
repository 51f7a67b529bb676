#pragma once

#include <vector>

#include "game/economy/ProjectileResourceData.h"
#include "game/economy/shop/ProjectileBuy.h"
#include "game/economy/shop/ShopItemHolder.h"
#include "game/player/ProjectilePoolData.h"
#include "host/content/Template.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/scene/Transform.h"
#include "host/ui/ToggleGroup.h"

namespace host::content {
class TypeRegistry;
}

// The shop window's items: one per projectile on sale, made when the window is created. Items
// with a toggle are chosen through the group and switched off while the player cannot afford
// them; the most recently chosen one is what the buy button buys.
class ShopDataSelection : public host::Component {
 public:
  void BuyProjectile();
  // Affordability against the wallet as it is now; it does not follow later changes of the wallet.
  void CheckItemStates();
  void HandleSelection(ShopItemHolder& item);
  void ActivateFirstAffordable();
  // Chooses the item selling `projectileData`, or none when it is missing or not on sale.
  void SetProjectileSelected(const ProjectilePoolData* projectileData);
  void Deselect();

  // The items that have a toggle, in the order of `data`.
  const std::vector<host::Ref<ShopItemHolder>>& Toggles() const { return toggles; }

  static void RegisterType(host::content::TypeRegistry& registry);

  std::vector<const ProjectileResourceData*> data;
  host::Ref<host::Transform> contentContainer;
  host::Ref<host::ui::ToggleGroup> group;
  host::Ref<ProjectileBuy> buyer;
  const host::Template* itemPrefab = nullptr;

  // Kept when the item is unchosen or turns unaffordable, so buying may then meet too small a wallet.
  host::Ref<ShopItemHolder> CurrentSelection;

 protected:
  void OnInject(host::DiContainer& container) override { diContainer = &container; }
  void OnCreate() override;
  void OnEnable() override { CheckItemStates(); }
  void OnDestroy() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  // Makes the items with injection; the scene's container outlives the window.
  host::DiContainer* diContainer = nullptr;
  std::vector<host::Ref<ShopItemHolder>> toggles;
};

/*
 * Builds the shop's list from its resources and tracks which item is chosen. OnCreate makes one
 * holder per resource and listens to its OnSelect; HandleSelection stores the choice, and
 * BuyProjectile spends on it through the buyer. Item states depend on the wallet, so
 * CheckItemStates runs after building and after each purchase attempt.
 */
#include "game/economy/shop/ShopDataSelection.h"

#include <fmt/format.h>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/scene/GameObject.h"

void ShopDataSelection::RegisterType(host::content::TypeRegistry& registry) {
  using host::content::Required;
  registry.Component<ShopDataSelection>("ShopDataSelection")
      .Field("data", &ShopDataSelection::data, Required())
      .Field("contentContainer", &ShopDataSelection::contentContainer, Required())
      .Field("group", &ShopDataSelection::group)
      .Field("buyer", &ShopDataSelection::buyer, Required())
      .Field("itemPrefab", &ShopDataSelection::itemPrefab, Required());
}

void ShopDataSelection::OnCreate() {
  toggles.reserve(data.size());
  for (const ProjectileResourceData* resource : data) {
    host::GameObject& object = diContainer->Instantiate(*itemPrefab, contentContainer.Get());
    auto* item = object.GetComponent<ShopItemHolder>();
    if (item == nullptr) {
      Engine().Log().Error(fmt::format("The item template of the shop '{}' has no ShopItemHolder on its root", Name()));
      Engine().Destroy(object);
      // All items share this template, so the remaining ones would fail the same way.
      return;
    }
    item->Init(*resource);
    // An item without a toggle stays on screen but out of the list, so the other methods can use
    // Toggle without a null check.
    if (!item->Toggle) continue;
    item->Toggle->SetGroup(group.Get());
    toggles.emplace_back(item);
    item->OnSelect.Add(this, &ShopDataSelection::HandleSelection);
  }
  CheckItemStates();
}

void ShopDataSelection::OnDestroy() {
  for (const host::Ref<ShopItemHolder>& item : toggles) {
    if (item) item->OnSelect.Remove(this, &ShopDataSelection::HandleSelection);
  }
}

void ShopDataSelection::CheckItemStates() {
  const int wallet = buyer->CurrentWalletCount();
  for (const host::Ref<ShopItemHolder>& item : toggles) {
    // An item whose cost equals the wallet stays active, matching the test in BuyResources.
    if (wallet < item->Data()->cost) {
      item->SetInnactiveState();
    } else {
      item->SetActiveState();
    }
  }
}

void ShopDataSelection::HandleSelection(ShopItemHolder& item) { CurrentSelection = item; }

void ShopDataSelection::BuyProjectile() {
  if (!CurrentSelection) return;
  buyer->BuyResources(*CurrentSelection->Data(), 1);
  // The wallet may have shrunk: with 10 held and a cost of 6, 4 remain and the item turns
  // inactive. The selection itself is kept.
  CheckItemStates();
}

void ShopDataSelection::ActivateFirstAffordable() {
  for (const host::Ref<ShopItemHolder>& item : toggles) {
    // Items are tried in the order of data; if none is active, the selection stays as it was.
    if (item->IsActive()) {
      item->Toggle->SetIsOn(true);
      return;
    }
  }
}

void ShopDataSelection::SetProjectileSelected(const ProjectilePoolData* projectileData) {
  if (projectileData == nullptr) {
    Deselect();
    return;
  }
  ShopItemHolder* found = nullptr;
  for (const host::Ref<ShopItemHolder>& item : toggles) {
    // Compares asset pointers, not names; when two resources link the same kind, the first in data
    // wins.
    if (item->Data()->linkedData == projectileData) {
      found = item.Get();
      break;
    }
  }
  // Runs even when no item matched, so an unknown kind leaves nothing chosen.
  Deselect();
  // CurrentSelection is not set here; HandleSelection does that when the item raises OnSelect.
  if (found != nullptr) found->Toggle->SetIsOn(true);
}

void ShopDataSelection::Deselect() {
  if (!CurrentSelection) return;
  // The toggle is reached through CurrentSelection, so it is switched off before the reference is
  // reset.
  CurrentSelection->Toggle->SetIsOn(false);
  CurrentSelection.Reset();
}

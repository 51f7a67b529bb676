/*
 * Puts the shop's component types into the registry by calling each class's own RegisterType. A
 * further shop type has to be added to this list before content can name it through here.
 */
#include "game/economy/shop/ShopTypes.h"

#include "game/economy/shop/PriceView.h"
#include "game/economy/shop/ProjectileBuy.h"
#include "game/economy/shop/ProjectileDataBuyButton.h"
#include "game/economy/shop/ShopDataSelection.h"
#include "game/economy/shop/ShopItemHolder.h"
#include "game/economy/shop/ShopScreenLogic.h"

void RegisterShopTypes(host::content::TypeRegistry& registry) {
  ShopItemHolder::RegisterType(registry);
  PriceView::RegisterType(registry);
  ProjectileBuy::RegisterType(registry);
  ShopDataSelection::RegisterType(registry);
  ProjectileDataBuyButton::RegisterType(registry);
  ShopScreenLogic::RegisterType(registry);
}

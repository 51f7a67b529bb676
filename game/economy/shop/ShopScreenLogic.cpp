#include "game/economy/shop/ShopScreenLogic.h"

#include "host/content/TypeBuilder.h"

void ShopScreenLogic::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ShopScreenLogic>("ShopScreenLogic")
      .Field("shopDataSelection", &ShopScreenLogic::shopDataSelection)
      .Field("buyButton", &ShopScreenLogic::buyButton)
      .Field("closeShopButton", &ShopScreenLogic::closeShopButton)
      .Field("shopBG", &ShopScreenLogic::shopBG);
}

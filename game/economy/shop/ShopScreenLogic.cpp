#include "game/economy/shop/ShopScreenLogic.h"

#include "host/content/TypeBuilder.h"

// The shop tutorial points into the window through these, so a window without one is broken content.
void ShopScreenLogic::RegisterType(host::content::TypeRegistry& registry) {
  using host::content::Required;
  registry.Component<ShopScreenLogic>("ShopScreenLogic")
      .Field("shopDataSelection", &ShopScreenLogic::shopDataSelection, Required())
      .Field("buyButton", &ShopScreenLogic::buyButton, Required())
      .Field("closeShopButton", &ShopScreenLogic::closeShopButton, Required())
      .Field("shopBG", &ShopScreenLogic::shopBG, Required());
}

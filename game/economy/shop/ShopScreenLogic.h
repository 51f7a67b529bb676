/*
 * Gives out the shop window's item list, buttons and background as plain pointers, read from the
 * references that RegisterType exposes to content.
 */
#pragma once

#include "game/economy/shop/ShopDataSelection.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"

namespace host::content {
class TypeRegistry;
}

// The parts of the shop window that the shop tutorial points at.
class ShopScreenLogic : public host::Component {
 public:
  ::ShopDataSelection* ShopDataSelection() const { return shopDataSelection.Get(); }
  host::ui::Button* BuyButton() const { return buyButton.Get(); }
  host::ui::Button* CloseShopButton() const { return closeShopButton.Get(); }
  host::ui::Image* ShopBG() const { return shopBG.Get(); }

  static void RegisterType(host::content::TypeRegistry& registry);

  // The leading :: is needed: inside this class the plain name ShopDataSelection means the
  // accessor above, not the component type.
  host::Ref<::ShopDataSelection> shopDataSelection;
  host::Ref<host::ui::Button> buyButton;
  host::Ref<host::ui::Button> closeShopButton;
  host::Ref<host::ui::Image> shopBG;

 protected:
  bool TakesFrameSteps() const override { return false; }
};

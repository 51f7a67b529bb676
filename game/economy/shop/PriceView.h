/*
 * Declares a component that listens to one ShopItemHolder and only paints: whether the item is
 * active is decided elsewhere.
 */
#pragma once

#include "game/economy/shop/ShopItemHolder.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"
#include "host/scene/Component.h"
#include "host/ui/Text.h"

namespace host::content {
class TypeRegistry;
}

// Colours an item's price by whether the player can afford it.
class PriceView : public host::Component {
 public:
  void HandleActiveStateChanged(bool isActive);

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<ShopItemHolder> holder;
  host::Ref<host::ui::Text> priceView;
  // Used when the holder reports true; inactiveColor when it reports false. Neither is applied
  // before the first report.
  host::Color activeColor;
  host::Color inactiveColor;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  bool TakesFrameSteps() const override { return false; }
};

#pragma once

#include "game/economy/shop/ShopDataSelection.h"
#include "game/uikit/windows/AbstractButton.h"
#include "host/core/Ref.h"

// The shop's buy button: buys one of the chosen item.
class ProjectileDataBuyButton : public Quillworks::UserInterfaceManager::AbstractButton {
 public:
  void OnButtonClick() override;

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<ShopDataSelection> selectionController;
};

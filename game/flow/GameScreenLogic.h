#pragma once

#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/ui/Button.h"

namespace host::content {
class TypeRegistry;
}

// Shows the game screen's shop button to whoever needs to point at it.
class GameScreenLogic : public host::Component {
 public:
  host::ui::Button* ShopButton() const { return shopButton.Get(); }
  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  host::Ref<host::ui::Button> shopButton;
};

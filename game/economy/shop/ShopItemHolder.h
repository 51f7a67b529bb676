#pragma once

#include <string>

#include "game/economy/ProjectileResourceData.h"
#include "game/uikit/tween/TweenBase.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"

namespace host::content {
class TypeRegistry;
}

// One projectile on sale. It keeps two flags apart: whether the player can afford it (IsActive)
// and whether it is the one chosen (isActive, driven by its toggle).
class ShopItemHolder : public host::Component {
 public:
  void Init(const ProjectileResourceData& data);
  void SetCost(int value);
  // The toggle's value-changed listener.
  void HandleSelection(bool isOn);
  // Both only act on a change of affordability.
  void SetActiveState();
  void SetInnactiveState();

  int Cost() const { return cost_; }
  bool IsActive() const { return affordable_; }
  const ProjectileResourceData* Data() const { return data_; }

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Event<ShopItemHolder&> OnSelect;
  host::Event<bool> OnActiveStateChanged;

  host::Ref<host::ui::Text> priceView;
  host::Ref<host::ui::Image> image;
  // Optional: shows the projectile's readable name, so a player knows what the icon stands for.
  host::Ref<host::ui::Text> nameView;
  std::string currency = "<sprite=0>";
  host::Ref<host::ui::Toggle> Toggle;
  host::Ref<TweenComponents::TweenBase> tween;

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  const ProjectileResourceData* data_ = nullptr;
  int cost_ = 0;
  // True from the start, so an item affordable from the start raises nothing.
  bool affordable_ = true;
  bool isActive = false;
};

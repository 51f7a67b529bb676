#pragma once

#include "host/core/Ref.h"
#include "host/scene/Component.h"

class InGameResourceData;
class PlayerResourcesManager;

namespace host::content {
class TypeRegistry;
}

// What the menus and the wallet sound like: a click for every button and toggle taken, a purchase
// when coins are spent and a chime when they come in.
class InterfaceSounds : public host::Component {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  const InGameResourceData* coins = nullptr;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  void Control_OnClicked();
  void Coins_OnChanged(int amount);

  host::Ref<PlayerResourcesManager> wallet;
  int lastCoins_ = 0;
};

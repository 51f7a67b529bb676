#pragma once

#include "game/economy/InGameResourceData.h"
#include "game/economy/PlayerResourcesManager.h"
#include "game/economy/ProjectileResourceData.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Pays for projectiles out of the persistent amount of one currency.
class ProjectileBuy : public host::Component {
 public:
  // Takes the price and adds `addValue` projectiles, or, when the wallet cannot pay, logs
  // "Not enough money" and changes nothing.
  void BuyResources(const ProjectileResourceData& data, int addValue);

  int CurrentWalletCount() const { return resources->GetValuePers(currency->NameInternal()); }

  static void RegisterType(host::content::TypeRegistry& registry);

  const InGameResourceData* currency = nullptr;

 protected:
  void OnInject(host::DiContainer& container) override;
  bool TakesFrameSteps() const override { return false; }

 private:
  host::Ref<PlayerResourcesManager> resources;
};

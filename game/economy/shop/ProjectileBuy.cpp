/*
 * Moves value between two persistent amounts of the wallet: the currency goes down by the cost,
 * the projectile's own amount goes up.
 */
#include "game/economy/shop/ProjectileBuy.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void ProjectileBuy::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ProjectileBuy>("ProjectileBuy")
      .Field("currency", &ProjectileBuy::currency, host::content::Required());
}

void ProjectileBuy::OnInject(host::DiContainer& container) { resources = container.Resolve<PlayerResourcesManager>(); }

void ProjectileBuy::BuyResources(const ProjectileResourceData& data, int addValue) {
  const int wallet = CurrentWalletCount();
  const int price = data.cost;
  // An exact match is enough: a wallet of 5 pays a price of 5 and is left with 0.
  if (wallet < price) {
    Engine().Log().Info("Not enough money");
    return;
  }
  // The money goes first: the save never holds a projectile that was not paid for.
  resources->SetValuePers(currency->NameInternal(), wallet - price);
  // The cost above covers the whole call, whatever addValue is.
  resources->AddValuePers(data.NameInternal(), addValue);
}

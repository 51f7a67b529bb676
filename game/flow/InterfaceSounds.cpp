/*
 * Plays interface sounds through the engine's GameSounds service, driven by two subscriptions that
 * last while the component is enabled. One hears clicks from the engine's ControlClicks service,
 * the other hears changes of the coin amount in the wallet. The amount last seen decides which
 * coin sound fits.
 */
#include "game/flow/InterfaceSounds.h"

#include "game/economy/InGameResourceData.h"
#include "game/economy/PlayerResourcesManager.h"
#include "game/flow/services/GameSounds.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/ui/ControlClicks.h"

void InterfaceSounds::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<InterfaceSounds>("InterfaceSounds")
      .Field("coins", &InterfaceSounds::coins, host::content::Required());
}

void InterfaceSounds::OnInject(host::DiContainer& container) { wallet = container.Resolve<PlayerResourcesManager>(); }

void InterfaceSounds::OnEnable() {
  Engine().Service<host::ui::ControlClicks>().OnClicked.Add(this, &InterfaceSounds::Control_OnClicked);
  // Read before subscribing, so the first change is compared with the real amount and not with
  // zero.
  lastCoins_ = wallet->GetValuePers(coins->NameInternal());
  wallet->AddCallbackPers(coins->NameInternal(), this, &InterfaceSounds::Coins_OnChanged);
}

void InterfaceSounds::OnDisable() {
  Engine().Service<host::ui::ControlClicks>().OnClicked.Remove(this, &InterfaceSounds::Control_OnClicked);
  if (wallet) wallet->RemoveCallbackPers(coins->NameInternal(), this, &InterfaceSounds::Coins_OnChanged);
}

void InterfaceSounds::Control_OnClicked() { Engine().Service<GameSounds>().Play(Sound::Button, 0.5f); }

// From 100 to 80 plays Purchase, from 80 to 95 plays CoinCount; an unchanged amount is silent.
void InterfaceSounds::Coins_OnChanged(int amount) {
  if (amount < lastCoins_) Engine().Service<GameSounds>().Play(Sound::Purchase);
  if (amount > lastCoins_) Engine().Service<GameSounds>().Play(Sound::CoinCount);
  lastCoins_ = amount;
}

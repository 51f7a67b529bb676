/*
 * Fills one shop entry from its projectile's data and turns changes of choice and affordability
 * into events. Init has to run first: it stores the data, writes the price and subscribes to the
 * toggle, whose changes then arrive in HandleSelection.
 */
#include "game/economy/shop/ShopItemHolder.h"

#include "host/content/TypeBuilder.h"

void ShopItemHolder::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ShopItemHolder>("ShopItemHolder")
      .Field("priceView", &ShopItemHolder::priceView, host::content::Required())
      .Field("image", &ShopItemHolder::image)
      .Field("nameView", &ShopItemHolder::nameView)
      .Field("currency", &ShopItemHolder::currency)
      .Field("Toggle", &ShopItemHolder::Toggle)
      .Field("tween", &ShopItemHolder::tween, host::content::Required());
}

void ShopItemHolder::Init(const ProjectileResourceData& data) {
  data_ = &data;
  SetCost(data.cost);
  if (Toggle) Toggle->onValueChanged.Add(this, &ShopItemHolder::HandleSelection);
  if (image) image->sprite = data.Icon();
  if (nameView) nameView->SetText(data.NameReadable());
}

void ShopItemHolder::SetCost(int value) {
  cost_ = value;
  priceView->SetText(std::to_string(value) + " " + currency);
}

void ShopItemHolder::HandleSelection(bool isOn) {
  // A repeated value ends here, so the event and the tween answer real changes only. The flag is
  // stored before OnSelect is raised, so a listener that sets the toggle again is compared with
  // the new state.
  if (isOn == isActive) return;
  isActive = isOn;
  if (isOn) OnSelect.Raise(*this);
  tween->Execute(isOn);
}

void ShopItemHolder::SetActiveState() {
  if (affordable_) return;
  affordable_ = true;
  if (Toggle) Toggle->interactable = true;
  OnActiveStateChanged.Raise(true);
}

void ShopItemHolder::SetInnactiveState() {
  if (!affordable_) return;
  affordable_ = false;
  if (Toggle) {
    // Turning it off unchooses the item through HandleSelection.
    Toggle->SetIsOn(false);
    Toggle->interactable = false;
  }
  OnActiveStateChanged.Raise(false);
}

/*
 * Recolours a price text whenever its item holder reports a change of active state. The listener
 * is added in OnCreate and taken off in OnDestroy.
 */
#include "game/economy/shop/PriceView.h"

#include "host/content/TypeBuilder.h"

void PriceView::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<PriceView>("PriceView")
      .Field("holder", &PriceView::holder, host::content::Required())
      .Field("priceView", &PriceView::priceView, host::content::Required())
      .Field("activeColor", &PriceView::activeColor)
      .Field("inactiveColor", &PriceView::inactiveColor);
}

void PriceView::OnCreate() { holder->OnActiveStateChanged.Add(this, &PriceView::HandleActiveStateChanged); }

void PriceView::OnDestroy() {
  // The holder may be gone first, in which case there is no event left to leave.
  if (holder) holder->OnActiveStateChanged.Remove(this, &PriceView::HandleActiveStateChanged);
}

void PriceView::HandleActiveStateChanged(bool isActive) { priceView->color = isActive ? activeColor : inactiveColor; }

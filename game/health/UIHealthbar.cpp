/*
 * Fills an image from the player's health. The injected player and ListenPlayerHealth both go
 * through SetHealthSystem, which moves the subscriptions and, given a health, redraws at once.
 */
#include "game/health/UIHealthbar.h"

#include "game/health/FillFraction.h"
#include "game/player/PlayerEntity.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void UIHealthbar::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<UIHealthbar>("UIHealthbar").Base<HealthSystemListener>().Field("slider", &UIHealthbar::slider);
}

void UIHealthbar::OnInject(host::DiContainer& container) { player = container.TryResolve<PlayerEntity>(); }

void UIHealthbar::OnCreate() {
  HealthSystemListener::OnCreate();
  SetHealthSystem(player ? player->Health() : nullptr);
}

void UIHealthbar::ListenPlayerHealth(PlayerEntity& playerEntity) { SetHealthSystem(playerEntity.Health()); }

void UIHealthbar::UpdateMaxHealth() {
  // Stored before the redraw, because UpdateHealth measures against maxValue and not the health's
  // own maximum.
  maxValue = HealthSystem()->MaxHealth();
  UpdateHealth();
}

void UIHealthbar::UpdateHealth() { slider->SetFillAmount(FillFraction(HealthSystem()->CurrentHealth(), maxValue)); }

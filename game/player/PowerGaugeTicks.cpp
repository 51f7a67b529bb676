/*
 * Places one tick per enemy lane on the power gauge and hides the spare ones. Creation finds the
 * player's shooter, subscribes to changes of its maximum power and lays the ticks out once with
 * the present value; later changes run the same layout, and destruction unsubscribes.
 */
#include "game/player/PowerGaugeTicks.h"

#include <fmt/format.h>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void PowerGaugeTicks::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<PowerGaugeTicks>("PowerGaugeTicks").Field("ticks", &PowerGaugeTicks::ticks);
}

void PowerGaugeTicks::OnInject(host::DiContainer& container) { player_ = container.TryResolve<PlayerEntity>(); }

void PowerGaugeTicks::OnCreate() {
  // A missing player and another kind of shooter both end as null, which is logged and leaves the
  // ticks as they were.
  shooter_ = player_ ? dynamic_cast<PlayerShooter*>(player_->Shooter()) : nullptr;
  if (!shooter_) {
    Engine().Log().Error("The power gauge ticks '" + Name() + "' have no player's shooter to follow.");
    return;
  }
  shooter_->OnMaxPowerChanged.Add(this, &PowerGaugeTicks::Layout);
  Layout(shooter_->MaxPower());
}

void PowerGaugeTicks::OnDestroy() {
  if (shooter_) shooter_->OnMaxPowerChanged.Remove(this, &PowerGaugeTicks::Layout);
}

// Lane L is selected from power L + 0.5 on (halves to even put 0.5 itself on lane 0).
void PowerGaugeTicks::Layout(int lanes) {
  // A shortage is only reported: with 3 ticks for 4 lanes, the three still get their four-lane
  // heights and the last lane goes unmarked.
  if (lanes > static_cast<int>(ticks.size())) {
    Engine().Log().Warning(
        fmt::format("The power gauge ticks '{}' have {} ticks for {} lanes.", Name(), ticks.size(), lanes));
  }
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    host::ui::RectTransform* tick = ticks[i].Get();
    if (tick == nullptr) continue;
    const bool used = static_cast<int>(i) < lanes;
    tick->GameObject().SetActive(used);
    if (!used) continue;
    // Unused ticks are skipped before this, so a lane count of zero never becomes the divisor.
    // With 4 lanes the heights are 0.125, 0.375, 0.625 and 0.875, which are the powers 0.5, 1.5,
    // 2.5 and 3.5 over the maximum of 4.
    const float height = (static_cast<float>(i) + 0.5f) / static_cast<float>(lanes);
    tick->SetAnchorMin({0.0f, height});
    tick->SetAnchorMax({1.0f, height});
  }
}

#pragma once

#include <vector>

#include "game/player/PlayerEntity.h"
#include "game/player/PlayerShooter.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/ui/RectTransform.h"

namespace host::content {
class TypeRegistry;
}

// Marks on the power gauge the power from which each enemy lane is selected, so that a player
// sees how far to charge: one tick per lane, the rest of `ticks` hidden.
class PowerGaugeTicks : public host::Component {
 public:
  void Layout(int lanes);

  static void RegisterType(host::content::TypeRegistry& registry);

  // Laid out over the full height of this object's rectangle, which matches the gauge's fill.
  std::vector<host::Ref<host::ui::RectTransform>> ticks;

 protected:
  void OnInject(host::DiContainer& container) override;
  // The shooter may set its maximum before or after this; either way the layout follows it.
  void OnCreate() override;
  void OnDestroy() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  host::Ref<PlayerEntity> player_;
  host::Ref<PlayerShooter> shooter_;
};

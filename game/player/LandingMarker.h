#pragma once

#include "game/player/PlayerEntity.h"
#include "game/player/PlayerShooter.h"
#include "game/player/UIShooterListener.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace host::content {
class TypeRegistry;
}

// While a throw charges, shows on the field where it will come down: the marker moves to the
// depth of the lane the power selects, and its spot follows the hand's column across that lane.
class LandingMarker : public host::Component {
 public:
  bool IsShown() const { return shown_; }

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<host::GameObject> view;
  host::Ref<host::Transform> spot;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnStart() override;
  void OnDestroy() override;
  // The unit slides while it charges, so the spot is placed every frame it shows.
  void OnLateUpdate() override;

 private:
  void ShowPower(float power);
  void Place();

  host::Ref<PlayerEntity> player_;
  host::Ref<PlayerShooter> shooter_;
  bool shown_ = false;
};

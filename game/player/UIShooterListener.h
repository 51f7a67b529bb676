#pragma once

#include "game/health/IOnTickUpdater.h"
#include "game/player/PlayerEntity.h"
#include "game/player/PlayerLaneDefiner.h"
#include "game/player/PlayerShooter.h"
#include "host/camera/Camera.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace host::content {
class TypeRegistry;
}

// The power gauge: shows the charged power as a fill beside the throwing hand while there is
// power, flipping to the other side of the unit near the lane's left edge.
class UIShooterListener : public host::Component, public IOnTickUpdater {
 public:
  // Below this power the gauge hides.
  static constexpr float kShownFromPower = 0.05f;

  void SetMax(int value) { maxValue = static_cast<float>(value); }
  void SetValue(float value);
  void TickUpdate() override;
  bool IsActive() const { return isActive; }

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<host::ui::Image> slider;
  host::Ref<host::GameObject> view;
  float offsetCheckDistance = 1.0f;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  host::Ref<PlayerLaneDefiner> playerLane;
  host::Ref<PlayerEntity> player;
  bool isActive = false;
  host::Ref<PlayerShooter> shooter;
  host::Ref<host::Transform> targetPosition;
  float maxValue = 0.0f;
  host::Ref<host::Camera> cam;
  host::Ref<host::ui::RectTransform> rectTransform;
  host::Vector3 playerLeftOffset;
  host::Vector3 playerRightOffset;
  host::Vector3 leftEdge;
};

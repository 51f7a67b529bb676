#pragma once

#include "host/scene/Component.h"

namespace host {
class DiContainer;
namespace content {
class TypeRegistry;
}
}  // namespace host

// Frames the level's field with the host::CameraFit of its object: across, from end to end of the player's lane
// and of the enemy grid; forward, from the player's lane to the last enemy lane; upwards, as high as a unit with
// its health bar. The camera is placed while the scene is injected, so every OnCreate and OnStart of the scene
// already sees it where it stays.
class FieldCameraFit : public host::Component {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnInject(host::DiContainer& container) override;
  bool TakesFrameSteps() const override { return false; }

 private:
  // Across each enemy cell's centre, for the width of the unit standing there.
  float sideMargin = 0.6f;
  // In front of the player's lane and behind the last enemy lane.
  float nearMargin = 0.8f;
  float farMargin = 0.8f;
  float unitHeight = 2.6f;
};

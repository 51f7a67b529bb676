/*
 * Turns world points into screen points and moves UI rectangles to them. Callers lend their own
 * camera reference, which is refilled in place when empty, so later calls need no new lookup while
 * that camera remains.
 */
#include "game/health/ScreenPlacement.h"

#include "game/flow/services/CameraController.h"
#include "host/scene/Transform.h"

host::Camera* ViewingCamera(host::Ref<host::Camera>& cam) {
  if (!cam) cam = CameraController::MainCamera();
  return cam.Get();
}

std::optional<host::Vector3> ScreenPointOf(host::Ref<host::Camera>& cam, host::Vector3 worldPoint) {
  const host::Camera* camera = ViewingCamera(cam);
  if (camera == nullptr) return std::nullopt;
  return camera->WorldToScreenPoint(worldPoint);
}

void PlaceAtScreenPointOf(host::Ref<host::Camera>& cam, host::ui::RectTransform& rectTransform,
                          host::Vector3 worldPoint) {
  if (const auto screenPoint = ScreenPointOf(cam, worldPoint)) rectTransform.Transform().SetPosition(*screenPoint);
}

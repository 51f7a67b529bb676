#include "game/health/ScreenPlacement.h"

#include "game/flow/services/CameraController.h"
#include "host/scene/Transform.h"

std::optional<host::Vector3> ScreenPointOf(host::Ref<host::Camera>& cam, host::Vector3 worldPoint) {
  if (!cam) cam = CameraController::MainCamera();
  if (!cam) return std::nullopt;
  return cam->WorldToScreenPoint(worldPoint);
}

void PlaceAtScreenPointOf(host::Ref<host::Camera>& cam, host::ui::RectTransform& rectTransform,
                          host::Vector3 worldPoint) {
  if (const auto screenPoint = ScreenPointOf(cam, worldPoint)) rectTransform.Transform().SetPosition(*screenPoint);
}

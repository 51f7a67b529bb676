#include "game/health/ScreenPlacement.h"

#include "game/flow/services/CameraController.h"
#include "host/scene/Transform.h"

void PlaceAtScreenPointOf(host::Ref<host::Camera>& cam, host::ui::RectTransform& rectTransform,
                          host::Vector3 worldPoint) {
  if (!cam) cam = CameraController::MainCamera();
  if (!cam) return;
  rectTransform.Transform().SetPosition(cam->WorldToScreenPoint(worldPoint));
}

#pragma once

#include <optional>

#include "host/camera/Camera.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/ui/RectTransform.h"

// `cam`, taken again from the camera controller while it is missing (a level's objects may be made
// before its controller publishes the camera); none while there is no camera.
host::Camera* ViewingCamera(host::Ref<host::Camera>& cam);

// The screen point of a world point as `cam` sees it. A missing `cam` is taken again from the camera
// controller, since a UI object may be created before the level's controller has published its camera;
// without one there is no point.
std::optional<host::Vector3> ScreenPointOf(host::Ref<host::Camera>& cam, host::Vector3 worldPoint);

// Puts an overlay rectangle at the screen point of a world point; without a camera nothing moves.
void PlaceAtScreenPointOf(host::Ref<host::Camera>& cam, host::ui::RectTransform& rectTransform, host::Vector3 worldPoint);

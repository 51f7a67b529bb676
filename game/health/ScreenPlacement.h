#pragma once

#include "host/camera/Camera.h"
#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "host/ui/RectTransform.h"

// Puts an overlay rectangle at the screen point of a world point as `cam` sees it. A missing
// `cam` is taken again from the camera controller, since a UI object may be created before the
// level's controller has published its camera; without one nothing moves.
void PlaceAtScreenPointOf(host::Ref<host::Camera>& cam, host::ui::RectTransform& rectTransform, host::Vector3 worldPoint);

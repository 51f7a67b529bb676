#pragma once

#include "host/math/Vector2.h"

namespace host {
class GameObject;
}

namespace host::ui {

class CanvasRegistry;

// The topmost element under a screen point that takes the pointer (one with a rectangle and an enabled
// raycast-target graphic or pointer handler), over every canvas; elements under a canvas group that does not
// block raycasts are passed through.
host::GameObject* RaycastTopmost(CanvasRegistry& canvases, Vector2 screenPoint);

}  // namespace host::ui

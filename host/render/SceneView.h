#pragma once

#include "host/math/Matrix4x4.h"

namespace host::render {

// What a world pass needs from the camera it draws for.
struct SceneView {
  Matrix4x4 view;
  Matrix4x4 projection;
  Matrix4x4 viewProjection;
};

}  // namespace host::render

#pragma once

#include "host/math/Color.h"
#include "host/math/Mathf.h"
#include "host/math/Matrix4x4.h"
#include "host/math/Plane.h"
#include "host/math/Quaternion.h"
#include "host/math/Ray.h"
#include "host/math/Vector2.h"
#include "host/math/Vector2Int.h"
#include "host/math/Vector3.h"
#include "host/math/Vector4.h"

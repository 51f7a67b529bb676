#pragma once

#include <functional>
#include <variant>

#include "host/math/Color.h"
#include "host/math/Quaternion.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/math/Vector4.h"

namespace host {
class Transform;
}

namespace host::tween::detail {

template <class T>
struct GetterSetter {
  std::function<T()> get;
  std::function<void(T)> set;
};

enum class TransformProperty { Position, LocalPosition, Rotation, LocalRotation, LocalScale };

// A float written straight, without a getter and setter.
struct FloatPointer {
  float* value = nullptr;
};

// Bound directly, without a getter and setter, so transform tweens stay cheap.
struct TransformAccess {
  Transform* transform = nullptr;
  TransformProperty property = TransformProperty::LocalPosition;
};

// Where a tween reads and writes its value. Every kind travels as a Vector4 (a float in x, a
// vector in its first components, a colour as r g b a, a rotation as Euler angles in degrees).
using ValueAccess = std::variant<std::monostate, GetterSetter<float>, GetterSetter<Vector2>, GetterSetter<Vector3>,
                                 GetterSetter<Color>, GetterSetter<Quaternion>, TransformAccess, FloatPointer>;

Vector4 Read(const ValueAccess& access);
void Write(const ValueAccess& access, Vector4 value);
// Rotations travel as Euler angles; they are the values a rotate mode applies to.
bool IsRotation(const ValueAccess& access);

}  // namespace host::tween::detail

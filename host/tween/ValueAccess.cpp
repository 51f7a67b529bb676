/*
 * Moves a tween's value between its Vector4 form and the place it lives in: a getter and setter
 * pair, a transform property or a bare float. Read and Write choose a branch by the kind the
 * variant holds and mirror each other, so what one packs into the components the other unpacks
 * from the same ones. An empty access reads as zero and ignores writes. IsRotation picks out the
 * kinds whose components are Euler angles.
 */
#include "host/tween/ValueAccess.h"

#include "host/scene/Transform.h"

namespace host::tween::detail {

namespace {

// Merges the lambdas of a visit into one callable, overload resolution then choosing the lambda
// for the kind held. std::visit needs a match for every kind, so one added to ValueAccess without
// a branch in Read and Write does not compile.
template <class... Fns>
struct Overloaded : Fns... {
  using Fns::operator()...;
};
// Clang before 17 does not deduce aggregate template arguments by itself.
template <class... Fns>
Overloaded(Fns...) -> Overloaded<Fns...>;

Vector4 FromVector3(Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }
// Drops w, which carries nothing for a three-component value.
Vector3 ToVector3(Vector4 v) { return {v.x, v.y, v.z}; }

Vector4 ReadTransform(const TransformAccess& access) {
  // The pointer is followed unchecked, so the transform must be set and still alive by the time a
  // read gets here.
  const Transform& t = *access.transform;
  switch (access.property) {
    case TransformProperty::Position:
      return FromVector3(t.Position());
    case TransformProperty::LocalPosition:
      return FromVector3(t.LocalPosition());
    case TransformProperty::Rotation:
      return FromVector3(t.EulerAngles());
    case TransformProperty::LocalRotation:
      return FromVector3(t.LocalEulerAngles());
    case TransformProperty::LocalScale:
      return FromVector3(t.LocalScale());
  }
  // Reached only when the property holds none of the listed enumerators, as each case returns.
  return {};
}

void WriteTransform(const TransformAccess& access, Vector4 value) {
  Transform& t = *access.transform;
  switch (access.property) {
    case TransformProperty::Position:
      t.SetPosition(ToVector3(value));
      return;
    case TransformProperty::LocalPosition:
      t.SetLocalPosition(ToVector3(value));
      return;
    case TransformProperty::Rotation:
      t.SetEulerAngles(ToVector3(value));
      return;
    case TransformProperty::LocalRotation:
      t.SetLocalEulerAngles(ToVector3(value));
      return;
    case TransformProperty::LocalScale:
      t.SetLocalScale(ToVector3(value));
      return;
  }
}

}  // namespace

Vector4 Read(const ValueAccess& access) {
  return std::visit(Overloaded{
                        [](std::monostate) { return Vector4{}; },
                        [](const GetterSetter<float>& a) {
                          return Vector4{a.get(), 0.0f, 0.0f, 0.0f};
                        },
                        [](const GetterSetter<Vector2>& a) {
                          // The getter runs once, so both components come from the same read.
                          const Vector2 v = a.get();
                          return Vector4{v.x, v.y, 0.0f, 0.0f};
                        },
                        [](const GetterSetter<Vector3>& a) { return FromVector3(a.get()); },
                        [](const GetterSetter<Color>& a) { return a.get().ToVector4(); },
                        [](const GetterSetter<Quaternion>& a) { return FromVector3(a.get().EulerAngles()); },
                        [](const TransformAccess& a) { return ReadTransform(a); },
                        [](const FloatPointer& a) {
                          return Vector4{*a.value, 0.0f, 0.0f, 0.0f};
                        },
                    },
                    access);
}

// Components that the kind has no use for are ignored: (3, 4, 5, 6) reaches a Vector2 setter as
// (3, 4) and a float setter as 3.
void Write(const ValueAccess& access, Vector4 value) {
  std::visit(Overloaded{
                 [](std::monostate) {},
                 [&](const GetterSetter<float>& a) { a.set(value.x); },
                 [&](const GetterSetter<Vector2>& a) {
                   a.set(Vector2{value.x, value.y});
                 },
                 [&](const GetterSetter<Vector3>& a) { a.set(ToVector3(value)); },
                 [&](const GetterSetter<Color>& a) {
                   // The one kind that uses w, which holds alpha.
                   a.set(Color{value.x, value.y, value.z, value.w});
                 },
                 [&](const GetterSetter<Quaternion>& a) { a.set(Quaternion::Euler(ToVector3(value))); },
                 [&](const TransformAccess& a) { WriteTransform(a, value); },
                 [&](const FloatPointer& a) { *a.value = value.x; },
             },
             access);
}

bool IsRotation(const ValueAccess& access) {
  if (std::holds_alternative<GetterSetter<Quaternion>>(access)) return true;
  // Null for any other kind, the empty one included, so the property is looked at only when a
  // transform is bound.
  const auto* bound = std::get_if<TransformAccess>(&access);
  return bound != nullptr &&
         (bound->property == TransformProperty::Rotation || bound->property == TransformProperty::LocalRotation);
}

}  // namespace host::tween::detail

/*
 * Converts between an object's local values and world space by recursing or walking up the parent
 * chain. Only local position, rotation and scale are stored, so a world value is computed afresh
 * on each read and a change to an ancestor shows at once. World setters work the other way: they
 * undo the parent's placement and store what remains as the local value. Hierarchy changes and
 * child lookups go through the game object.
 */
#include "host/scene/Transform.h"

#include <array>

#include "host/scene/GameObject.h"

namespace host {

namespace {
// An axis scaled to 0 has no inverse; it gives 0 here, which keeps infinities and NaN from a
// division by zero out of the local values.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

Vector3 DivideScale(Vector3 value, Vector3 by) {
  return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}
}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  GameObject().SetParent(parent != nullptr ? &parent->GameObject() : nullptr, worldPositionStays);
}

std::size_t Transform::ChildCount() const { return GameObject().ChildCount(); }

Transform& Transform::GetChild(std::size_t index) const { return GameObject().Child(index).Transform(); }

Vector3 Transform::Position() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
  const Transform* parent = Parent();
  localPosition_ = parent != nullptr ? parent->InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent != nullptr ? parent->Rotation() * localRotation_ : localRotation_;
}

// The parent's inverse goes on the left because Rotation() multiplies parent * local: parent *
// (inverse(parent) * rotation) gives back the rotation asked for.
void Transform::SetRotation(Quaternion rotation) {
  const Transform* parent = Parent();
  localRotation_ = parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * rotation : rotation;
}

Vector3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent != nullptr ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

// One walk up the chain for the three, which the physics asks of every moving collider in every
// step. The products run from the root down, as Rotation() and LossyScale() take them, so that each
// value is the same to the bit.
WorldPlacement Transform::GetWorldPlacement() const {
  constexpr std::size_t kDeepest = 32;
  std::array<const Transform*, kDeepest> chain{};
  std::size_t depth = 0;
  Vector3 position = localPosition_;
  for (const Transform* above = Parent(); above != nullptr; above = above->Parent()) {
    // Up to 32 ancestors fit in the array; on meeting a 33rd, the recursive accessors compute the
    // result instead.
    if (depth == kDeepest) return {Position(), Rotation(), LossyScale()};
    chain[depth++] = above;
    // Position can be carried upward in the same pass, since each ancestor maps the point from its
    // own space into that of its parent, as TransformPoint() does.
    position = above->localPosition_ + above->localRotation_ * Vector3::Scale(above->localScale_, position);
  }
  if (depth == 0) return {localPosition_, localRotation_, localScale_};
  Quaternion rotation = chain[depth - 1]->localRotation_;
  Vector3 scale = chain[depth - 1]->localScale_;
  // The chain holds the direct parent at 0 and the root at depth - 1. The root seeds the products,
  // so with depth 3 this visits 1, then 0; with depth 1 it visits nothing.
  for (std::size_t i = depth - 1; i-- > 0;) {
    rotation = rotation * chain[i]->localRotation_;
    scale = Vector3::Scale(scale, chain[i]->localScale_);
  }
  return {position, rotation * localRotation_, Vector3::Scale(scale, localScale_)};
}

// Scale, then rotate, then move. Unrotated at x = 1 with scale 2, the local point x = 3 lands at 2
// * 3 + 1 = 7 in the parent's space.
Vector3 Transform::TransformPoint(Vector3 point) const {
  const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, point);
  const Transform* parent = Parent();
  return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint() in reverse order, outermost ancestor first: with the same numbers, (7 -
// 1) / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 point) const {
  const Transform* parent = Parent();
  const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(point) : point;
  return DivideScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
  return Quaternion::Inverse(Rotation()) * direction;
}

// Like TransformPoint() without the positions, so scale still affects the length, which
// TransformDirection() leaves alone.
Vector3 Transform::TransformVector(Vector3 vector) const {
  const Vector3 inParent = localRotation_ * Vector3::Scale(localScale_, vector);
  const Transform* parent = Parent();
  return parent != nullptr ? parent->TransformVector(inParent) : inParent;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  const Transform* parent = Parent();
  return parent != nullptr ? parent->LocalToWorldMatrix() * local : local;
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
  // A Self translation is turned by the rotation but not scaled, so a step of 1 moves one world
  // unit whatever the object's scale.
  SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the World case multiplies on the
    // left, about the world's axes.
    localRotation_ = localRotation_ * turn;
  } else {
    SetRotation(turn * Rotation());
  }
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  const Vector3 toward = worldPoint - Position();
  // A target at the object's own position gives no direction to face, so the rotation is kept.
  if (toward.SqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(toward, worldUp));
}

// Each part is resolved against the current parent, so the new parent must already be in place. A
// world scale of 6 under a parent of scale 2 stores a local 3.
void Transform::SetWorldPlacement(const WorldPlacement& placement) {
  SetPosition(placement.position);
  SetRotation(placement.rotation);
  const Transform* parent = Parent();
  localScale_ = parent != nullptr ? DivideScale(placement.scale, parent->LossyScale()) : placement.scale;
}

}  // namespace host

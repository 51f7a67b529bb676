#pragma once

#include <cstddef>

#include "host/math/Matrix4x4.h"
#include "host/math/Quaternion.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"

namespace host {

enum class Space { World, Self };

// Where an object sits in the world, kept across a change of parent.
struct WorldPlacement {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

// Position, rotation and scale of an object relative to its parent; world values follow the
// parent chain. The hierarchy itself belongs to the game object; the accessors here forward.
class Transform final : public Component {
 public:
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation; }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // World scale as the product of the scales up the chain (exact without rotated, skewed parents).
  Vector3 LossyScale() const;

  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  void SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward)); }

  Vector3 TransformPoint(Vector3 point) const;
  Vector3 InverseTransformPoint(Vector3 point) const;
  Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
  Vector3 InverseTransformDirection(Vector3 direction) const;
  Vector3 TransformVector(Vector3 vector) const;
  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

  void Translate(Vector3 translation, Space relativeTo = Space::Self);
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) { LookAt(target.Position(), worldUp); }

  WorldPlacement GetWorldPlacement() const;
  void SetWorldPlacement(const WorldPlacement& placement);

  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t ChildCount() const;
  Transform& GetChild(std::size_t index) const;

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  friend class GameObject;

  Transform* parent_ = nullptr;
  Vector3 localPosition_ = Vector3::Zero();
  Quaternion localRotation_ = Quaternion::Identity();
  Vector3 localScale_ = Vector3::One();
};

}  // namespace host

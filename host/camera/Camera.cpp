/*
 * Converts between screen pixels and world space for a perspective view, and supplies the matrices
 * for drawing it. Nothing derived is cached: screen size and transform are read when asked for, so
 * results follow a resize or a move. The pixel conversions work in camera space with +z forward,
 * while WorldToCameraMatrix gives a space looking down -z.
 */
#include "host/camera/Camera.h"

#include <vector>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/core/EnabledComponents.h"
#include "host/math/Mathf.h"
#include "host/platform/Screen.h"
#include "host/scene/Transform.h"

namespace host {

int Camera::PixelWidth() const { return Engine().Service<Screen>().Width(); }

int Camera::PixelHeight() const { return Engine().Service<Screen>().Height(); }

float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

float Camera::HalfHeight() const { return Mathf::Tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f); }

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
  const Vector3 onNearPlane = ScreenToWorldPoint({screenPoint.x, screenPoint.y, nearClipPlane_});
  return Ray(onNearPlane, onNearPlane - Transform().Position());
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
  const host::Transform& transform = Transform();
  const Vector3 local = Quaternion::Inverse(transform.Rotation()) * (worldPoint - transform.Position());
  // The view widens with depth, so x and y are measured against its half size at the point's
  // depth. Behind the camera z is negative and x and y come out mirrored, so callers need the sign
  // of z.
  const float halfHeight = HalfHeight() * local.z;
  const float halfWidth = halfHeight * Aspect();
  return {(local.x / halfWidth + 1.0f) * 0.5f * static_cast<float>(PixelWidth()),
          (local.y / halfHeight + 1.0f) * 0.5f * static_cast<float>(PixelHeight()), local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
  const float halfHeight = HalfHeight() * screenPoint.z;
  const float halfWidth = halfHeight * Aspect();
  // Reverses WorldToScreenPoint: on a screen 720 pixels wide, x = 540 gives 2 * 540 / 720 - 1 =
  // 0.5, half way from the middle to the right edge.
  const Vector3 local{(2.0f * screenPoint.x / static_cast<float>(PixelWidth()) - 1.0f) * halfWidth,
                      (2.0f * screenPoint.y / static_cast<float>(PixelHeight()) - 1.0f) * halfHeight, screenPoint.z};
  const host::Transform& transform = Transform();
  return transform.Position() + transform.Rotation() * local;
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const host::Transform& transform = Transform();
  // The object's own scale is left out, so it cannot stretch the view.
  const Matrix4x4 cameraToWorld = Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One());
  // The flip comes after the inverse: a point 5 units in front ends at z = -5.
  return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * cameraToWorld.Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
  return Matrix4x4::Perspective(fieldOfView_, Aspect(), nearClipPlane_, farClipPlane_);
}

Camera* Camera::Main(const SceneManager& scenes) {
  std::vector<Camera*> cameras;
  scenes.FindObjectsOfType(cameras);
  for (Camera* camera : cameras) {
    if (camera->Enabled() && camera->GameObject().CompareTag(kMainCameraTag)) return camera;
  }
  return nullptr;
}

// The renderer draws every enabled camera each frame without searching the scenes.
void Camera::OnEnable() { Engine().Service<EnabledComponents<Camera>>().Add(*this); }

void Camera::OnDisable() { Engine().Service<EnabledComponents<Camera>>().Remove(*this); }

void Camera::RegisterType(content::TypeRegistry& registry) {
  // The angle's range keeps the tangent in HalfHeight finite and above zero, as WorldToScreenPoint
  // divides by it. The setters store values without these limits.
  registry.Component<Camera>("host::Camera")
      .Field("fieldOfView", &Camera::fieldOfView_, content::Range(1, 179))
      .Field("nearClipPlane", &Camera::nearClipPlane_, content::Min(0.01))
      .Field("farClipPlane", &Camera::farClipPlane_, content::Min(0.01));
}

}  // namespace host

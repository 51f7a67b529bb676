#pragma once

#include "host/math/Matrix4x4.h"
#include "host/math/Ray.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"

namespace host {

class SceneManager;

namespace content {
class TypeRegistry;
}

// A perspective camera looking along its object's forward axis (+z), y up, over the run's screen
// (host::Screen). Screen points are in pixels from the bottom left; their z is the distance in
// front of the camera along its forward axis.
class Camera final : public Component {
 public:
  // The tag of the main camera.
  static constexpr const char* kMainCameraTag = "MainCamera";

  // Vertical, in degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float NearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
  float FarClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  // The ray from the near plane through the screen point.
  Ray ScreenPointToRay(Vector3 screenPoint) const;
  Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
  Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
  // For rendering: world to the camera's view space (which looks down -z), and view to clip space.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  // The first enabled camera tagged as the main one on an active object of the loaded scenes.
  static Camera* Main(const SceneManager& scenes);

  static void RegisterType(content::TypeRegistry& registry);

 protected:
  bool TakesFrameSteps() const override { return false; }
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Half the view's height and width at a distance of 1 in front of the camera.
  float HalfHeight() const;

  float fieldOfView_ = 60.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
};

}  // namespace host

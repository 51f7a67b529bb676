#pragma once

#include "host/camera/Camera.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Publishes the scene's main camera to code that converts between screen and world positions.
class CameraController : public host::Component {
 public:
  // The camera the rest of the system uses, per engine: the main camera of the scene whose
  // controller was created last. Reads missing once that camera is destroyed.
  static host::Ref<host::Camera> MainCamera();
  static void SetMainCamera(host::Ref<host::Camera> camera);

  void UpdateCameras(bool isForced);

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnCreate() override { UpdateCameras(false); }
  bool TakesFrameSteps() const override { return false; }

 private:
  host::Ref<host::Camera> _camera;
};

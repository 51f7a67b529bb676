/*
 * Finds the main camera and publishes it through a slot held by the engine, which the static
 * accessors read and write.
 */
#include "game/flow/services/CameraController.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

namespace {
// Held by the engine, so every engine (every test) starts without a main camera.
struct MainCameraSlot {
  explicit MainCameraSlot(host::Engine& /*engine*/) {}
  host::Ref<host::Camera> camera;
};

MainCameraSlot& Slot(host::Engine& engine) { return engine.Service<MainCameraSlot>(); }
}  // namespace

host::Ref<host::Camera> CameraController::MainCamera() { return Slot(host::Engine::Current()).camera; }

void CameraController::SetMainCamera(host::Ref<host::Camera> camera) {
  Slot(host::Engine::Current()).camera = std::move(camera);
}

void CameraController::UpdateCameras(bool isForced) {
  // An unforced call searches only while the cached reference is empty. The slot is written either
  // way, so this replaces whatever SetMainCamera put there.
  if (!_camera || isForced) _camera = host::Camera::Main(Engine().Scenes());
  Slot(Engine()).camera = _camera;
}

void CameraController::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<CameraController>("CameraController");
}

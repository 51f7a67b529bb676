#pragma once

#include <optional>

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"
#include "host/ui/Rect.h"

namespace host {

namespace content {
class TypeRegistry;
}

// Places the host::Camera of its object so that a world-space box fills the part of the screen the HUD leaves
// free. The camera keeps its rotation and field of view; only its position moves, with its clip planes: the near
// plane comes up to half the distance to the box (never below the near plane the first fit found), the far plane
// grows when the box reaches beyond it and never shrinks. The fit is made when the box is framed and again at the
// start of the first frame after the screen changes size.
class CameraFit final : public Component {
 public:
  // The HUD's bands along the screen's edges, in units of a canvas scaled for `referenceResolution` the way a
  // host::ui::Canvas with ScaleWithScreenSize scales.
  float topInset = 0.0f;
  float bottomInset = 0.0f;
  float leftInset = 0.0f;
  float rightInset = 0.0f;
  Vector2 referenceResolution{720.0f, 1280.0f};
  float matchWidthOrHeight = 0.5f;
  // Room kept free around the box inside the usable rectangle, as a fraction of that rectangle's shorter side.
  float margin = 0.03f;

  // Sets the box to keep on screen and places the camera for it at once.
  void Frame(Vector3 min, Vector3 max);
  bool HasFrame() const { return hasFrame_; }
  Vector3 FrameMin() const { return frameMin_; }
  Vector3 FrameMax() const { return frameMax_; }
  // Places the camera for the screen and fields as they are now; for a change of the fields at run time.
  // Without a framed box, or on a screen with no room left, the camera stays where it is.
  void Fit();

  // The screen less the insets, in pixels from the bottom left.
  ui::Rect UsableRect() const;
  // The usable rectangle less the margin: the box's corners are placed inside it.
  ui::Rect FramingRect() const;

  static void RegisterType(content::TypeRegistry& registry);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  // Runs at the start of every frame with the pointer events; one compare while the screen keeps its size.
  void FitOnResize();

  Vector3 frameMin_;
  Vector3 frameMax_;
  bool hasFrame_ = false;
  std::optional<float> authoredNearPlane_;
  int fittedWidth_ = 0;
  int fittedHeight_ = 0;
};

}  // namespace host

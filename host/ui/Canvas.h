#pragma once

#include <cstdint>

#include "host/math/Vector2.h"
#include "host/scene/Component.h"

namespace host::ui {

class RectTransform;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The scale of a canvas made for `referenceResolution`, shown on `screenSize`: the width ratio and the height
// ratio blended in log space, `matchWidthOrHeight` 0 following the width and 1 the height.
float ScaleWithScreenSize(Vector2 screenSize, Vector2 referenceResolution, float matchWidthOrHeight);

// A screen overlay: its rectangle covers the screen, so a UI element's world position is its screen position in
// pixels from the bottom left. Elements are laid out in canvas units of `AppliedScaleFactor()` pixels each.
// A canvas stands outside any other canvas; canvases draw in order of `sortingOrder`, then of being enabled.
class Canvas final : public Component {
 public:
  int sortingOrder = 0;
  CanvasScaleMode uiScaleMode = CanvasScaleMode::ConstantPixelSize;
  // Pixels per canvas unit with a constant pixel size.
  float scaleFactor = 1.0f;
  Vector2 referenceResolution{540.0f, 960.0f};
  float matchWidthOrHeight = 0.0f;

  // Pixels per canvas unit as laid out now.
  float AppliedScaleFactor() const { return appliedScale_; }
  ui::RectTransform& RectTransform() const;
  // Lays the canvas out again when the screen size or the scaling settings changed; the canvases do this at the
  // start of every frame.
  void Refresh();

  // The raycaster's note of whether anything in the canvas could take the pointer, and of the
  // canvas's subtree version it was taken at: a canvas of health bars then costs a pointer event
  // nothing.
  struct PointerTargetsNote {
    std::uint64_t subtreeVersion = 0;
    bool any = false;
  };
  mutable PointerTargetsNote pointerTargets;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  float ScaleFor(Vector2 screenSize) const;

  Vector2 appliedScreen_;
  float appliedScale_ = 0.0f;
};

}  // namespace host::ui

#pragma once

#include "host/math/Color.h"
#include "host/math/Vector2.h"
#include "host/scene/Component.h"

namespace host::ui {

class RectTransform;

// Something a canvas draws in its element's rectangle.
class Graphic : public Component {
 public:
  host::Color color = host::Color::White();

  // Takes pointer events over its rectangle, hiding what lies under it from the pointer.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool raycastTarget);

  ui::RectTransform& RectTransform() const;
  // Whether a screen point inside the rectangle takes the pointer; a graphic with a hole lets the
  // pointer through there.
  virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/) const { return true; }

 protected:
  Graphic() = default;
  void OnCreate() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  bool raycastTarget_ = true;
};

}  // namespace host::ui

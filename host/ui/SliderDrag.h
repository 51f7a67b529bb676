#pragma once

#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/ui/PointerHandlers.h"

namespace host::ui {

class Slider;

// Lets the finger set the slider on its object: a press or a drag puts the value where the finger
// is across the slider's rectangle. A slider without it only shows its value.
class SliderDrag final : public Component, public IPointerDownHandler, public IPointerMoveHandler {
 public:
  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerMove(const PointerEventData& eventData) override;

 protected:
  void OnCreate() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  void Follow(const PointerEventData& eventData);

  Ref<Slider> slider_;
};

}  // namespace host::ui

/*
 * Declares a component that holds a slider and two rectangles, of which `deltaRTR` gives the size
 * and `fillRTR` takes it.
 */
#pragma once

#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"

namespace host::content {
class TypeRegistry;
}

// Sizes a slider's fill rectangle from another rectangle.
class FillBar : public host::Component {
 public:
  host::ui::Slider* Slider() const { return slider.Get(); }
  void RecountFillRTR();

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<host::ui::Slider> slider;
  host::Ref<host::ui::RectTransform> fillRTR;
  host::Ref<host::ui::RectTransform> deltaRTR;

 protected:
  // No work is done per frame; the fill changes size on request.
  bool TakesFrameSteps() const override { return false; }
};

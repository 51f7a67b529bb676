/*
 * Copies the current width and height of `deltaRTR` to `fillRTR`, once per call of RecountFillRTR,
 * so callers must repeat it after a size change.
 */
#include "game/uikit/FillBar.h"

#include "host/content/TypeBuilder.h"

void FillBar::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<FillBar>("FillBar")
      .Field("slider", &FillBar::slider)
      .Field("fillRTR", &FillBar::fillRTR)
      .Field("deltaRTR", &FillBar::deltaRTR);
}

void FillBar::RecountFillRTR() {
  const host::ui::Rect size = deltaRTR->Rect();
  fillRTR->SetSizeWithCurrentAnchors(host::ui::Axis::Horizontal, size.width);
  fillRTR->SetSizeWithCurrentAnchors(host::ui::Axis::Vertical, size.height);
}

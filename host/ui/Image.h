#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/Ref.h"
#include "host/ui/Graphic.h"
#include "host/ui/Rect.h"
#include "host/ui/Sprite.h"

namespace host::ui {

enum class FillOrigin { Left, Right, Bottom, Top };

// The part of an image that is drawn: where in the element's own space, and which part of the sprite, both with
// y up and texture coordinates from 0 to 1.
struct ImageQuad {
  ui::Rect rect;
  ui::Rect uv;
};

// A sprite (or a plain colour without one) stretched over the element's rectangle, of which the image shows the
// share its fill amount gives, growing from its fill origin: across from the left or right, up or down from the
// bottom or top.
class Image final : public Graphic {
 public:
  const Sprite* sprite = nullptr;
  FillOrigin fillOrigin = FillOrigin::Left;
  // A rectangle left out of the image, neither drawn nor taking the pointer, so that what lies
  // under it shows and can be pressed: a shadow that leaves one control uncovered.
  Ref<ui::RectTransform> hole;

  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float value);

  ImageQuad VisibleQuad() const;
  // The visible quad less the hole: up to four bands around it, or the quad itself without one.
  // Reuses the storage of `parts`.
  void VisibleParts(std::vector<ImageQuad>& parts) const;
  bool IsRaycastLocationValid(Vector2 screenPoint) const override;

  // The sprite by its name in the sprite library, as content files give it; empty for none.
  std::string SpriteName() const { return sprite != nullptr ? sprite->name : std::string(); }
  void SetSpriteName(std::string name);

 private:
  // The hole in the element's own space, clipped to nothing outside `within`; none without a hole.
  std::optional<ui::Rect> HoleWithin(const ui::Rect& within) const;

  float fillAmount_ = 1.0f;
};

}  // namespace host::ui

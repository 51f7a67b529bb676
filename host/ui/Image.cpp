/*
 * Works out which rectangles of an image are drawn and which part of the sprite each one shows.
 * VisibleQuad cuts the element's rectangle down to the fill share, HoleWithin gives the hole in
 * the same local space, and VisibleParts splits the first around the second. The raycast check
 * looks for the hole in the whole rectangle, so the fill amount has no bearing on it.
 */
#include "host/ui/Image.h"

#include <algorithm>

#include "host/Engine.h"
#include "host/math/Mathf.h"
#include "host/scene/Transform.h"
#include "host/ui/RectTransform.h"
#include "host/ui/SpriteLibrary.h"

namespace host::ui {

void Image::SetSpriteName(std::string name) {
  sprite = name.empty() ? nullptr : host::Engine::Current().Service<SpriteLibrary>().Get(name);
}

void Image::SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

ImageQuad Image::VisibleQuad() const {
  const ui::Rect rect = RectTransform().Rect();
  const float hiddenShare = 1.0f - fillAmount_;
  switch (fillOrigin) {
    case FillOrigin::Left:
      return {{rect.x, rect.y, rect.width * fillAmount_, rect.height}, {0.0f, 0.0f, fillAmount_, 1.0f}};
    // Right and top also shift the start of both rectangles: with x 0, width 100 and fill 0.25 the
    // strip starts at 75 and the texture at 0.75.
    case FillOrigin::Right: {
      const float shown = rect.width * fillAmount_;
      return {{rect.x + rect.width - shown, rect.y, shown, rect.height}, {hiddenShare, 0.0f, fillAmount_, 1.0f}};
    }
    case FillOrigin::Bottom:
      return {{rect.x, rect.y, rect.width, rect.height * fillAmount_}, {0.0f, 0.0f, 1.0f, fillAmount_}};
    case FillOrigin::Top: {
      const float shown = rect.height * fillAmount_;
      return {{rect.x, rect.y + rect.height - shown, rect.width, shown}, {0.0f, hiddenShare, 1.0f, fillAmount_}};
    }
  }
  return {rect, {0.0f, 0.0f, 1.0f, 1.0f}};
}

std::optional<ui::Rect> Image::HoleWithin(const ui::Rect& within) const {
  const ui::RectTransform* holeRect = hole.Get();
  if (holeRect == nullptr || !holeRect->IsActiveAndEnabled()) return std::nullopt;
  // Starts inside out, so that the corners set the bounds. A rotated hole gives its axis-aligned
  // bounding box.
  float left = within.x + within.width;
  float right = within.x;
  float bottom = within.y + within.height;
  float top = within.y;
  for (const Vector3& corner : holeRect->WorldCorners()) {
    const Vector3 local = Transform().InverseTransformPoint(corner);
    left = std::min(left, local.x);
    right = std::max(right, local.x);
    bottom = std::min(bottom, local.y);
    top = std::max(top, local.y);
  }
  left = std::max(left, within.x);
  right = std::min(right, within.x + within.width);
  bottom = std::max(bottom, within.y);
  top = std::min(top, within.y + within.height);
  // A hole wholly beside the rectangle ends up here without width or height.
  if (right <= left || top <= bottom) return std::nullopt;
  return ui::Rect{left, bottom, right - left, top - bottom};
}

void Image::VisibleParts(std::vector<ImageQuad>& parts) const {
  parts.clear();
  const ImageQuad quad = VisibleQuad();
  const std::optional<ui::Rect> cut = HoleWithin(quad.rect);
  if (!cut) {
    parts.push_back(quad);
    return;
  }
  // A part of the quad keeps the share of the sprite that lies under it.
  const auto part = [&quad, &parts](float x, float y, float width, float height) {
    // A hole touching an edge leaves an empty band, dropped here. The divisions below are by
    // positive sizes, since HoleWithin finds no hole in an empty rectangle.
    if (width <= 0.0f || height <= 0.0f) return;
    const ui::Rect& r = quad.rect;
    const ui::Rect uv{quad.uv.x + (x - r.x) / r.width * quad.uv.width, quad.uv.y + (y - r.y) / r.height * quad.uv.height,
                      width / r.width * quad.uv.width, height / r.height * quad.uv.height};
    parts.push_back({{x, y, width, height}, uv});
  };
  const ui::Rect& r = quad.rect;
  // Full-width bands below and above, then the sides at the hole's height, so none overlap. A 100
  // by 100 quad with a 20 by 20 hole at (40, 40) gives two bands of 100 by 40 and two of 40 by 20.
  part(r.x, r.y, r.width, cut->y - r.y);
  part(r.x, cut->y + cut->height, r.width, r.y + r.height - (cut->y + cut->height));
  part(r.x, cut->y, cut->x - r.x, cut->height);
  part(cut->x + cut->width, cut->y, r.x + r.width - (cut->x + cut->width), cut->height);
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint) const {
  const std::optional<ui::Rect> cut = HoleWithin(RectTransform().Rect());
  if (!cut) return true;
  const Vector3 local = Transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0.0f});
  return !cut->Contains({local.x, local.y});
}

}  // namespace host::ui

/*
 * Fits a canvas to the screen by choosing a scale, centring its transform and sizing its rectangle
 * in canvas units. Enabling lays the canvas out before it joins the CanvasRegistry, whose
 * RefreshLayouts calls Refresh again later; a call that finds the same screen size and scale
 * changes nothing.
 */
#include "host/ui/Canvas.h"

#include <cmath>

#include "host/Engine.h"
#include "host/math/Mathf.h"
#include "host/platform/Screen.h"
#include "host/scene/Transform.h"
#include "host/ui/CanvasRegistry.h"
#include "host/ui/RectTransform.h"

namespace host::ui {

float ScaleWithScreenSize(Vector2 screenSize, Vector2 referenceResolution, float matchWidthOrHeight) {
  // Twice the reference width at the same height gives logs 1 and 0; a match of 0.5 blends them to
  // 0.5, a scale of about 1.41.
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

ui::RectTransform& Canvas::RectTransform() const { return *GetComponent<ui::RectTransform>(); }

void Canvas::OnCreate() { ui::RectTransform::Require(GameObject()); }

void Canvas::OnEnable() {
  // Zero equals no positive scale, so this Refresh gets past its early return even on an unchanged
  // screen.
  appliedScale_ = 0.0f;
  Refresh();
  Engine().Service<CanvasRegistry>().Add(*this);
}

void Canvas::OnDisable() { Engine().Service<CanvasRegistry>().Remove(*this); }

float Canvas::ScaleFor(Vector2 screenSize) const {
  return uiScaleMode == CanvasScaleMode::ScaleWithScreenSize
             ? ScaleWithScreenSize(screenSize, referenceResolution, matchWidthOrHeight)
             : scaleFactor;
}

void Canvas::Refresh() {
  const Screen& screen = Engine().Service<Screen>();
  const Vector2 screenSize{static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
  // A screen without area (a minimised window) has no layout to give; the last one stays.
  if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return;
  const float scale = ScaleFor(screenSize);
  if (scale == appliedScale_ && screenSize.x == appliedScreen_.x && screenSize.y == appliedScreen_.y) return;
  appliedScreen_ = screenSize;
  appliedScale_ = scale;
  host::Transform& transform = Transform();
  const host::Transform* parent = transform.Parent();
  const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
  transform.SetRotation(Quaternion::Identity());
  // Dividing cancels the parent's scale: 2 under a parent scaled by 4 becomes a local 0.5.
  transform.SetLocalScale({scale / parentScale.x, scale / parentScale.y, scale / parentScale.z});
  transform.SetPosition({screenSize.x * 0.5f, screenSize.y * 0.5f, 0.0f});
  // In canvas units: 1080 by 1920 pixels at scale 2 make 540 by 960.
  RectTransform().DriveAsCanvas(screenSize / scale);
}

}  // namespace host::ui

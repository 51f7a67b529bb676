/*
 * Gives shared helpers for removing scene objects and for anchoring UI rectangles. Both Despawn
 * forms end in the object version, where a pool tag takes precedence over `isDefaultDisable`.
 */
#include "game/uikit/Extensions.h"

#include <cmath>

#include "game/uikit/PoolInformation.h"
#include "host/Engine.h"
#include "host/scene/Transform.h"
#include "host/ui/RectTransform.h"

void ExtensionSceneObject::Despawn(host::GameObject& object, bool isDefaultDisable) {
  if (auto* tag = object.GetComponent<Quillworks::ObjectPool::PoolInformation>()) {
    tag->ReturnToPool();
  } else if (isDefaultDisable) {
    object.SetActive(false);
  } else {
    host::Destroy(object);
  }
}

void ExtensionComponent::Despawn(host::Component& component, bool isDefaultDisable) {
  ExtensionSceneObject::Despawn(component.GameObject(), isDefaultDisable);
}

namespace {
// Ratios kept to four decimals, ties to even, so that corners land exactly on round values.
float RoundRatio(float value) { return std::nearbyint(value * 10000.0f) / 10000.0f; }
}  // namespace

void ExtensionUIRect::SetAnchorsToCorners(host::ui::RectTransform& rectTransform) {
  auto* parent = rectTransform.GameObject().Parent();
  auto* parentRect = parent != nullptr ? parent->GetComponent<host::ui::RectTransform>() : nullptr;
  // Without a parent rectangle there is nothing to measure against, so the anchors stay as they
  // are.
  if (parentRect == nullptr) return;
  const host::ui::Rect r = rectTransform.Rect();
  const host::ui::Rect p = parentRect->Rect();
  const host::Vector3 l = rectTransform.Transform().LocalPosition();
  // Distance from the parent's lower corner as a share of its size: with parent x -100 and width
  // 200, a child at local x 0 with x -25 and width 50 gets 75 / 200 = 0.375, and its maximum is
  // 0.375 + 0.25 = 0.625.
  const host::Vector2 min{RoundRatio((r.x + l.x - p.x) / p.width), RoundRatio((l.y + r.y - p.y) / p.height)};
  const float w = RoundRatio(r.width / p.width);
  const float h = RoundRatio(r.height / p.height);
  rectTransform.SetAnchorMin(min);
  rectTransform.SetAnchorMax({min.x + w, min.y + h});
  rectTransform.SetOffsetMin(host::Vector2::Zero());
  rectTransform.SetOffsetMax(host::Vector2::Zero());
}

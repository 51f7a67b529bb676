#include "game/tutorial/ShadowingComplex.h"

#include "host/content/TypeBuilder.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace Tallowick::Pinecrest::Tutorial {

void ShadowingComplex::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ShadowingComplex>("Tallowick::Pinecrest::Tutorial::ShadowingComplex")
      .Field("cutout", &ShadowingComplex::cutout)
      .Field("cutoutRT", &ShadowingComplex::cutoutRT);
}

void ShadowingComplex::SetShadowing(bool state) {
  if (GameObject().ActiveSelf() == state) return;
  // A hole left from an earlier showing would point at a control that no longer matters.
  if (state) ClearShadowing();
  GameObject().SetActive(state);
}

void ShadowingComplex::ClearShadowing() { SetCutoutSize({0.0f, 0.0f}); }

void ShadowingComplex::Cutout(const host::ui::Image& target) {
  SetShadowing(true);
  cutout->sprite = target.sprite;
  const host::ui::RectTransform& targetRect = target.RectTransform();
  cutoutRT->Transform().SetPosition(targetRect.Transform().Position());
  SetCutoutSize(targetRect.Rect().Size());
}

// Through the anchors, so a hole stretched over its parent gets the size asked for too.
void ShadowingComplex::SetCutoutSize(host::Vector2 size) {
  cutoutRT->SetSizeWithCurrentAnchors(host::ui::Axis::Horizontal, size.x);
  cutoutRT->SetSizeWithCurrentAnchors(host::ui::Axis::Vertical, size.y);
}

}  // namespace Tallowick::Pinecrest::Tutorial

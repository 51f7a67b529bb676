/*
 * Places the active child elements side by side by writing their anchored x, but only when their
 * instance ids differ from those of the last pass; comparing and remembering share one walk.
 */
#include "host/ui/HorizontalLayoutGroup.h"

#include "host/scene/GameObject.h"
#include "host/ui/RectTransform.h"

namespace host::ui {

namespace {
bool TakesPart(const host::GameObject& child) {
  return child.ActiveSelf() && child.GetComponent<RectTransform>() != nullptr;
}
}  // namespace

bool HorizontalLayoutGroup::SameChildrenAsLaidOut() {
  const host::GameObject& object = GameObject();
  std::size_t count = 0;
  bool same = true;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    const host::GameObject& child = object.Child(i);
    if (!TakesPart(child)) continue;
    if (count < laidOut_.size()) {
      same = same && laidOut_[count] == child.InstanceId();
      laidOut_[count] = child.InstanceId();
    } else {
      same = false;
      laidOut_.push_back(child.InstanceId());
    }
    ++count;
  }
  same = same && count == laidOut_.size();
  // Drops ids left from a longer list, after the line above has counted them as a difference.
  laidOut_.resize(count);
  return same;
}

void HorizontalLayoutGroup::OnLateUpdate() {
  if (SameChildrenAsLaidOut()) return;
  host::GameObject& object = GameObject();
  float left = 0.0f;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    host::GameObject& child = object.Child(i);
    if (!TakesPart(child)) continue;
    auto* rect = child.GetComponent<RectTransform>();
    const float width = rect->SizeDelta().x;
    // The anchored position places the pivot: with left 10, width 40 and pivot 0.5, x is 30, and
    // spacing 5 starts the next child at 55.
    rect->SetAnchoredPosition({left + width * rect->Pivot().x, rect->AnchoredPosition().y});
    left += width + spacing;
  }
}

}  // namespace host::ui

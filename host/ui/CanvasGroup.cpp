/*
 * Folds the groups over an element into one GroupState: EffectiveFor climbs to the topmost parent
 * first, then Apply runs on each object on the way back down, so the nearest groups act last.
 */
#include "host/ui/CanvasGroup.h"

#include "host/math/Mathf.h"
#include "host/scene/GameObject.h"

namespace host::ui {

GroupState CanvasGroup::Apply(const host::GameObject& object, GroupState inherited) {
  GroupState state = inherited;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    const auto* group = ComponentAs<CanvasGroup>(&object.ComponentAt(i));
    if (group == nullptr || !group->IsActiveAndEnabled()) continue;
    // Also discards what earlier groups on this same object contributed.
    if (group->ignoreParentGroups) state = GroupState{};
    // Alphas multiply: 0.5 under 0.5 leaves 0.25.
    state.alpha *= Mathf::Clamp01(group->alpha);
    state.interactable = state.interactable && group->interactable;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  return state;
}

GroupState CanvasGroup::EffectiveFor(const host::GameObject& object) {
  const host::GameObject* parent = object.Parent();
  return Apply(object, parent != nullptr ? EffectiveFor(*parent) : GroupState{});
}

}  // namespace host::ui

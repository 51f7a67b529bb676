/*
 * Keeps a list of pooled objects' tags so that destroying the binder sends the ones still bound
 * back to their pools. Binding subscribes to the tag's return event and that event unbinds the
 * tag, so an object returned earlier by other code drops off the list by itself.
 */
#include "game/uikit/Scenebinder.h"

#include <algorithm>

#include "host/content/TypeBuilder.h"
#include "host/scene/GameObject.h"

using Quillworks::ObjectPool::PoolInformation;

void Scenebinder::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<Scenebinder>("Scenebinder");
}

void Scenebinder::BindPoolInfo(PoolInformation* tag) {
  // Skipping a tag already in the list keeps it to one entry and one subscription.
  if (tag == nullptr || std::find(bound.begin(), bound.end(), host::Ref<PoolInformation>(tag)) != bound.end()) return;
  bound.emplace_back(tag);
  tag->OnReturnToPool.Add(this, &Scenebinder::UnbindPoolInfo);
}

void Scenebinder::BindPoolInfo(host::GameObject& object) { BindPoolInfo(object.GetComponent<PoolInformation>()); }

void Scenebinder::UnbindPoolInfo(PoolInformation& tag) {
  const auto it = std::find(bound.begin(), bound.end(), host::Ref<PoolInformation>(&tag));
  if (it != bound.end()) bound.erase(it);
  tag.OnReturnToPool.Remove(this, &Scenebinder::UnbindPoolInfo);
}

void Scenebinder::OnDestroy() {
  // Each return unbinds its tag and shortens the list; walking backwards stays valid.
  for (std::size_t i = bound.size(); i-- > 0;) {
    // A return may unbind other tags too through its listeners, leaving the index past the end of
    // the shortened list.
    if (i >= bound.size()) continue;
    if (PoolInformation* tag = bound[i].Get()) tag->ReturnToPool();
  }
  bound.clear();
}

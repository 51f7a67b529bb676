#pragma once

#include <concepts>
#include <vector>

#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// The only setter of the global time scale: 0 while any registered blocker is alive, enabled and
// active in the hierarchy, the expected scale otherwise. Any component can block, and one may be
// registered more than once.
class TimeController : public host::Component {
 public:
  void AddTimeBlocker(host::Component& blocker);
  // The first live entry of `blocker`; nothing when there is none.
  void RemoveTimeBlocker(host::Component& blocker);
  // A destroyed entry is never passed to `clause`: the recount drops it anyway.
  template <std::predicate<host::Component&> Clause>
  void RemoveAllTimeBlockers(Clause clause) {
    std::erase_if(_timeBlockers, [&clause](const host::Ref<host::Component>& entry) {
      host::Component* blocker = entry.Get();
      return blocker != nullptr && clause(*blocker);
    });
    RecountTimeBlockers();
  }
  void ClearTimeBlockers();
  // Drops the entries that no longer block, then sets the scale. Only a change of the list runs
  // it, so a blocker that went away unregistered keeps time stopped until then.
  void RecountTimeBlockers();

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  float expectedTimeScale = 1.0f;
  std::vector<host::Ref<host::Component>> _timeBlockers;
};

#include "game/flow/services/TimeController.h"

#include <algorithm>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

void TimeController::AddTimeBlocker(host::Component& blocker) {
  _timeBlockers.emplace_back(blocker);
  RecountTimeBlockers();
}

void TimeController::RemoveTimeBlocker(host::Component& blocker) {
  // Matching live entries only: a destroyed blocker's address may already belong to a new one.
  const auto first = std::ranges::find_if(
      _timeBlockers, [&blocker](const host::Ref<host::Component>& entry) { return entry.Get() == &blocker; });
  if (first != _timeBlockers.end()) _timeBlockers.erase(first);
  RecountTimeBlockers();
}

void TimeController::ClearTimeBlockers() {
  _timeBlockers.clear();
  RecountTimeBlockers();
}

void TimeController::RecountTimeBlockers() {
  std::erase_if(_timeBlockers, [](const host::Ref<host::Component>& entry) {
    const host::Component* blocker = entry.Get();
    return blocker == nullptr || !blocker->Enabled() || !blocker->GameObject().ActiveInHierarchy();
  });
  Engine().Time().SetTimeScale(_timeBlockers.empty() ? expectedTimeScale : 0.0f);
}

void TimeController::RegisterType(host::content::TypeRegistry& registry) {
  // A negative scale is refused when the file is loaded rather than at the first recount.
  registry.Component<TimeController>("TimeController")
      .Field("expectedTimeScale", &TimeController::expectedTimeScale, host::content::Min(0));
}

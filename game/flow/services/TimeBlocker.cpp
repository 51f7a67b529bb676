#include "game/flow/services/TimeBlocker.h"

#include <fmt/format.h>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void TimeBlocker::OnInject(host::DiContainer& container) { timeController = container.Resolve<TimeController>(); }

void TimeBlocker::SetTimeBlocked(bool state) {
  TimeController* controller = timeController.Get();
  if (controller == nullptr) {
    // Without a controller there is nothing to unblock; a block that cannot happen is an error.
    if (state)
      Engine().Log().Error(fmt::format("Time blocker '{}' has no time controller: time is not stopped.", Name()));
    return;
  }
  if (state) {
    controller->AddTimeBlocker(*this);
  } else {
    controller->RemoveTimeBlocker(*this);
  }
}

void TimeBlocker::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<TimeBlocker>("TimeBlocker");
}

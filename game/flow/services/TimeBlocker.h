#pragma once

#include "game/flow/services/TimeController.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Stops game time for as long as it is enabled and its object active.
class TimeBlocker : public host::Component {
 public:
  // True registers this component with the time controller, false removes one entry of it.
  void SetTimeBlocked(bool state);

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnEnable() override { SetTimeBlocked(true); }
  void OnDisable() override { SetTimeBlocked(false); }
  bool TakesFrameSteps() const override { return false; }

 private:
  host::Ref<TimeController> timeController;
};

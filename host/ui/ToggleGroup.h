#pragma once

#include <vector>

#include "host/scene/Component.h"

namespace host::ui {

class Toggle;

// Keeps at most one of its toggles on: turning one on turns the others off. Unless switching off is allowed,
// the toggle that is on cannot be turned off (by a click or by code) while no other is on.
class ToggleGroup final : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  friend class Toggle;

  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  void TurnOthersOff(const Toggle& keptOn, bool notify);
  bool AnyOtherOn(const Toggle& toggle) const;

  std::vector<Toggle*> toggles_;  // the enabled members, kept by their enable and disable steps
};

}  // namespace host::ui

#pragma once

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/ui/PointerHandlers.h"
#include "host/ui/Selectable.h"

namespace host::ui {

class ToggleGroup;

// An on/off control; a click while interactable flips it. In a group at most one toggle is on.
class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  // Raised with the new state whenever the state changes, also when the change comes from code or the group.
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* Group() const { return group_.Get(); }
  // Joining a group while on turns the group's other toggles off.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;

  void Set(bool value, bool notify);
  // Enters the group's membership; being on, it turns the others off.
  void JoinGroup();
  // The group, while both it and this toggle are active and enabled.
  ToggleGroup* LiveGroup() const;

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace host::ui

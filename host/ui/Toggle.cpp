/*
 * Holds an on/off state and keeps it in line with an optional group. Both clicks and code end in
 * Set, which may refuse to switch off the group's last toggle, and otherwise turns the others off
 * before raising the event. Enabling registers with the group and disabling leaves it.
 */
#include "host/ui/Toggle.h"

#include "host/Engine.h"
#include "host/ui/ControlClicks.h"
#include "host/ui/ToggleGroup.h"

namespace host::ui {

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_.Get() == group) return;
  if (ToggleGroup* previous = group_.Get(); previous != nullptr && IsActiveAndEnabled()) previous->Unregister(*this);
  group_ = group;
  if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  Engine().Service<ControlClicks>().OnClicked.Raise();
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() { JoinGroup(); }

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  ToggleGroup* group = LiveGroup();
  if (!value && group != nullptr && !group->allowSwitchOff && !group->AnyOtherOn(*this)) return;
  // Must precede TurnOthersOff: each other toggle's own Set asks AnyOtherOn, and is let off only
  // because this one already reads as on.
  isOn_ = value;
  if (value && group != nullptr) group->TurnOthersOff(*this, notify);
  if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::JoinGroup() {
  ToggleGroup* group = group_.Get();
  if (group == nullptr) return;
  group->Register(*this);
  if (isOn_ && LiveGroup() != nullptr) group->TurnOthersOff(*this, true);
}

ToggleGroup* Toggle::LiveGroup() const {
  ToggleGroup* group = group_.Get();
  return group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled() ? group : nullptr;
}

}  // namespace host::ui

#include "host/ui/ToggleGroup.h"

#include <algorithm>

#include "host/ui/Toggle.h"

namespace host::ui {

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* toggle) { return toggle->IsOn(); });
}

void ToggleGroup::Register(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::TurnOthersOff(const Toggle& keptOn, bool notify) {
  // A listener may change the membership; the index is checked against the list as it is now.
  for (std::size_t i = 0; i < toggles_.size(); ++i) {
    Toggle* other = toggles_[i];
    if (other != &keptOn && other->IsOn()) other->Set(false, notify);
  }
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [&](const Toggle* other) { return other != &toggle && other->IsOn(); });
}

}  // namespace host::ui

/*
 * Keeps a flag that a press sets and a release clears, and passes moves on only while it is set.
 */
#include "game/flow/services/TouchInput.h"

#include "host/content/TypeBuilder.h"
#include "host/ui/EventSystem.h"

void TouchInput::Interrupt() {
  // Cleared before the release is raised, so a listener that asks IsPointerDown gets false. Later
  // moves raise nothing until the next press.
  isPointerDown = false;
  const host::ui::PointerEventData fresh(host::ui::EventSystem::Current(Engine()));
  onPressUp_.Raise(fresh);
}

void TouchInput::OnPointerDown(const host::ui::PointerEventData& eventData) {
  isPointerDown = true;
  onPressDown_.Raise(eventData);
  onPress_.Raise(eventData);
}

void TouchInput::OnPointerMove(const host::ui::PointerEventData& eventData) {
  if (isPointerDown) onPress_.Raise(eventData);
}

void TouchInput::OnPointerUp(const host::ui::PointerEventData& eventData) {
  isPointerDown = false;
  onPressUp_.Raise(eventData);
}

void TouchInput::RegisterType(host::content::TypeRegistry& registry) { registry.Component<TouchInput>("TouchInput"); }

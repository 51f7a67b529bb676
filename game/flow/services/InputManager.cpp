/*
 * Subscribes three forwarding methods to the current reader and raises the hub's own events with
 * just the position, so listeners stay attached to the hub when the reader changes. OnStart makes
 * touchInput the reader, and SwitchToSystem can swap it afterwards. Apart from that, creation and
 * each scene load clear away surplus event systems.
 */
#include "game/flow/services/InputManager.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/ui/PointerInput.h"

bool InputManager::IsPointerDown() const {
  const IPointerReader* reader = _currentReaderSystem.Get();
  return reader != nullptr && reader->IsPointerDown();
}

void InputManager::Interrupt() {
  if (IPointerReader* reader = _currentReaderSystem.Get()) reader->Interrupt();
}

void InputManager::SwitchToSystem(IPointerReader* pointerReader) {
  // A live previous reader must be left first, or its events would go on reaching the hub beside
  // the new one's. Passing the same reader again removes and adds each handler, so nothing is
  // forwarded twice.
  if (IPointerReader* previous = _currentReaderSystem.Get()) {
    previous->OnPressDown().Remove(this, &InputManager::ForwardPressDown);
    previous->OnPress().Remove(this, &InputManager::ForwardPress);
    previous->OnPressUp().Remove(this, &InputManager::ForwardPressUp);
  }
  _currentReaderSystem = pointerReader;
  if (pointerReader == nullptr) return;
  pointerReader->OnPressDown().Add(this, &InputManager::ForwardPressDown);
  pointerReader->OnPress().Add(this, &InputManager::ForwardPress);
  pointerReader->OnPressUp().Add(this, &InputManager::ForwardPressUp);
}

void InputManager::OnCreate() {
  RemoveExtraEventSystems();
  // Never removed: the hub stays across every scene load.
  Engine().Scenes().SceneLoaded.Add(this, &InputManager::OnSceneLoaded);
}

void InputManager::OnStart() {
  Engine().Service<host::ui::PointerInput>().SetMultiTouchEnabled(false);
  SwitchToSystem(touchInput.Get());
}

void InputManager::ForwardPressDown(const host::ui::PointerEventData& eventData) {
  OnPointerDown.Raise(eventData.position);
}

void InputManager::ForwardPress(const host::ui::PointerEventData& eventData) {
  OnPointerStay.Raise(eventData.position);
}

void InputManager::ForwardPressUp(const host::ui::PointerEventData& eventData) {
  OnPointerUp.Raise(eventData.position);
}

void InputManager::OnSceneLoaded(host::Scene& /*scene*/, host::LoadSceneMode /*mode*/) { RemoveExtraEventSystems(); }

void InputManager::RemoveExtraEventSystems() {
  Engine().Scenes().FindObjectsOfType(foundEventSystems_);
  for (host::ui::EventSystem* eventSystem : foundEventSystems_) {
    // The whole game object goes, along with its other components. mainEventSystem must be set
    // before this runs: against an empty reference, every event system found counts as extra.
    if (eventSystem != mainEventSystem.Get()) Engine().Destroy(eventSystem->GameObject());
  }
}

void InputManager::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<InputManager>("InputManager")
      .Field("mainEventSystem", &InputManager::mainEventSystem)
      .Field("touchInput", &InputManager::touchInput);
}

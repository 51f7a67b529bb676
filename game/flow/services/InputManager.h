#pragma once

#include <vector>

#include "game/flow/services/IPointerReader.h"
#include "game/flow/services/TouchInput.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/scene/Component.h"
#include "host/scene/SceneManager.h"
#include "host/ui/EventSystem.h"

namespace host::content {
class TypeRegistry;
}

// The pointer hub: forwards one pointer reader's press, held-or-moved and release as screen
// positions, and keeps a single UI event system across the loaded scenes.
class InputManager : public host::Component {
 public:
  // False without a reader.
  bool IsPointerDown() const;
  // Listeners see a release; nothing without a reader.
  void Interrupt();
  // Listens to this reader only (none: to nothing).
  void SwitchToSystem(IPointerReader* pointerReader);

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Event<host::Vector2> OnPointerDown;
  host::Event<host::Vector2> OnPointerStay;
  host::Event<host::Vector2> OnPointerUp;

  host::Ref<host::ui::EventSystem> mainEventSystem;
  host::Ref<TouchInput> touchInput;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void ForwardPressDown(const host::ui::PointerEventData& eventData);
  void ForwardPress(const host::ui::PointerEventData& eventData);
  void ForwardPressUp(const host::ui::PointerEventData& eventData);
  void OnSceneLoaded(host::Scene& scene, host::LoadSceneMode mode);
  void RemoveExtraEventSystems();

  host::Ref<IPointerReader> _currentReaderSystem;
  std::vector<host::ui::EventSystem*> foundEventSystems_;  // reused by every search
};

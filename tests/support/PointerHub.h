#pragma once

#include "game/flow/services/InputManager.h"
#include "game/flow/services/TouchInput.h"
#include "host/scene/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/RectTransform.h"

namespace test {

// The start scene's input rig on an inactive `root`: the main event system, a full-screen touch
// reader under a canvas, and the hub wired to both. The caller binds and activates it.
inline InputManager& AddPointerHub(host::GameObject& root) {
  auto& events = root.AddComponent<host::ui::EventSystem>();
  host::GameObject& canvas = root.CreateChild("Canvas");
  canvas.AddComponent<host::ui::Canvas>();
  host::GameObject& touchObject = canvas.CreateChild("Touch");
  auto& rect = touchObject.AddComponent<host::ui::RectTransform>();
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});
  auto& touch = touchObject.AddComponent<TouchInput>();
  auto& hub = root.AddComponent<InputManager>();
  hub.mainEventSystem = events;
  hub.touchInput = touch;
  return hub;
}

}  // namespace test

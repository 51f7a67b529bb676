#pragma once

#include <stdexcept>
#include <vector>

#include "game/flow/menus/GameMenus.h"
#include "game/flow/menus/MenuButton.h"
#include "host/ui/RectTransform.h"
#include "support/ShippedGame.h"

namespace test {

// A point `across` of the way along a UI element, at its middle height.
inline host::Vector2 PointOn(const host::Component& element, float across = 0.5f) {
  const auto corners = element.GetComponent<host::ui::RectTransform>()->WorldCorners();
  return {corners[0].x + (corners[3].x - corners[0].x) * across, (corners[0].y + corners[1].y) / 2.0f};
}

// A finger's tap on a point of the screen, and the frame that takes it.
inline void Tap(ShippedGame& game, host::Vector2 at) {
  game.Press(at);
  game.Lift(at);
  game.engine.Tick();
}

// Taps the button of `action` (a menu's, or the game screen's pause button). The title's
// background plays too, but its buttons are the ones aimed at.
inline void Click(ShippedGame& game, MenuAction action) {
  std::vector<MenuButton*> buttons;
  game.engine.Scenes().FindObjectsOfType(buttons);
  for (MenuButton* button : buttons) {
    if (button->action == action && button->GameObject().Name() != "Title") {
      Tap(game, PointOn(*button));
      return;
    }
  }
  throw std::runtime_error("no button shows that action");
}

}  // namespace test

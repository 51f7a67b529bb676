#pragma once

#include <functional>

#include "host/core/Event.h"

namespace host {

class Engine;

// What happens to the app from outside the game: the window losing the focus, the app going to the
// background, the back key (Escape on the desktop), and the wish to quit. Raised by the window
// between frames; the game decides what they mean. A run without a person at the window keeps the
// old meaning of every key: back quits and a lost focus changes nothing.
class AppEvents {
 public:
  explicit AppEvents(Engine&) {}

  // A person plays at the window: menus show, a lost focus pauses, back goes to the game.
  void SetInteractive(bool interactive) { interactive_ = interactive; }
  bool Interactive() const { return interactive_; }

  void FocusLost();
  // Raised while the app can still write: on a phone it may be stopped without another frame.
  void EnteringBackground();
  // Goes to the game's back handler while there is one and the run is interactive; else quits.
  void Back();

  // What back does in the game; none gives it back its meaning of quitting.
  void SetBackHandler(std::function<void()> handler) { backHandler_ = std::move(handler); }
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  Event<> OnFocusLost;
  Event<> OnEnteringBackground;

 private:
  bool interactive_ = false;
  bool quitRequested_ = false;
  std::function<void()> backHandler_;
};

}  // namespace host

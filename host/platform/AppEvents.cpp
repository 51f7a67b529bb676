/*
 * Passes outside happenings on to the game; only lost focus and back depend on interactive mode.
 */
#include "host/platform/AppEvents.h"

namespace host {

void AppEvents::FocusLost() {
  if (interactive_) OnFocusLost.Raise();
}

void AppEvents::EnteringBackground() { OnEnteringBackground.Raise(); }

void AppEvents::Back() {
  if (interactive_ && backHandler_) {
    backHandler_();
    return;
  }
  RequestQuit();
}

}  // namespace host

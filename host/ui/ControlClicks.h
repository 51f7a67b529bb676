#pragma once

#include "host/core/Event.h"

namespace host {
class Engine;
}

namespace host::ui {

// Every click that a button or toggle takes, for feedback that belongs to all controls alike (the
// click's sound).
class ControlClicks {
 public:
  explicit ControlClicks(Engine&) {}

  Event<> OnClicked;
};

}  // namespace host::ui

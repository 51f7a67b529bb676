/*
 * Passes on the window's events or, with a driver, drops them and asks the driver only while the
 * window's poll returns true.
 */
#include "app/WindowInput.h"

WindowInput::WindowInput(host::Engine& engine, host::render::Window& window, InputSource* driver)
    : engine_(engine), window_(window), driver_(driver) {}

bool WindowInput::Read(int frame, std::vector<host::ui::PointerInputEvent>& events) {
  if (driver_ == nullptr) return window_.PollEvents(engine_, events);
  ignored_.clear();
  return window_.PollEvents(engine_, ignored_) && driver_->Read(frame, events);
}

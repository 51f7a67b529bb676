#pragma once

#include "app/InputSource.h"
#include "host/Engine.h"
#include "host/render/Window.h"

// The window's pointer events, until it is closed or Escape is pressed. With a driver (the
// autoplay), the window still decides when the run ends, but the pointer input is the driver's.
class WindowInput final : public InputSource {
 public:
  WindowInput(host::Engine& engine, host::render::Window& window, InputSource* driver = nullptr);
  bool Read(int frame, std::vector<host::ui::PointerInputEvent>& events) override;

 private:
  host::Engine& engine_;
  host::render::Window& window_;
  InputSource* driver_;
  std::vector<host::ui::PointerInputEvent> ignored_;  // the window's events while a driver plays
};

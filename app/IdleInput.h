#pragma once

#include <optional>

#include "app/InputSource.h"

// No pointer input at all, until an optional last frame.
class IdleInput final : public InputSource {
 public:
  explicit IdleInput(std::optional<int> lastFrame = std::nullopt) : lastFrame_(lastFrame) {}
  bool Read(int frame, std::vector<host::ui::PointerInputEvent>&) override {
    return !lastFrame_ || frame <= *lastFrame_;
  }

 private:
  std::optional<int> lastFrame_;
};

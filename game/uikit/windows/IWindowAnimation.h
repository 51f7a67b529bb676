#pragma once

#include <functional>

namespace Quillworks::UserInterfaceManager {

// How a window opens and closes; CloseWindow calls the action once the close has played.
class IWindowAnimation {
 public:
  virtual ~IWindowAnimation() = default;
  virtual void OpenWindow() = 0;
  virtual void CloseWindow(std::function<void()> action) = 0;
};

}  // namespace Quillworks::UserInterfaceManager

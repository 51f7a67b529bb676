#pragma once

#include <cstdint>
#include <vector>

namespace host {
class Engine;
}

namespace host::ui {

class Canvas;

// The enabled canvases of an engine, bottom first, laid out again at the start of each frame so the frame's
// pointer events and updates see the current screen size.
class CanvasRegistry {
 public:
  explicit CanvasRegistry(Engine& engine);
  ~CanvasRegistry();
  CanvasRegistry(const CanvasRegistry&) = delete;
  CanvasRegistry& operator=(const CanvasRegistry&) = delete;

  // Bottom first: by sorting order, then by the order they were enabled.
  const std::vector<Canvas*>& InDrawingOrder();
  void RefreshLayouts();

 private:
  friend class Canvas;
  struct Entry {
    Canvas* canvas;
    std::uint64_t enabledAt;
  };

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  Engine& engine_;
  std::vector<Entry> entries_;
  std::vector<Canvas*> ordered_;
  std::uint64_t enableCount_ = 0;
};

}  // namespace host::ui

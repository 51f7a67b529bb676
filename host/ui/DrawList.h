#pragma once

#include <vector>

namespace host::ui {

class CanvasRegistry;
class Graphic;

// A graphic to draw this frame, with its colour's alpha times the alphas of the canvas groups over it.
struct DrawItem {
  const Graphic* graphic;
  float alpha;
};

// Every visible graphic of every canvas, bottom first: canvases in their order, and within a canvas parents
// before children and children in the order they were made. Reuses the storage of `items`.
void CollectDrawList(CanvasRegistry& canvases, std::vector<DrawItem>& items);

}  // namespace host::ui

#include "host/ui/CanvasRegistry.h"

#include <algorithm>

#include "host/Engine.h"
#include "host/ui/Canvas.h"

namespace host::ui {

CanvasRegistry::CanvasRegistry(Engine& engine) : engine_(engine) {
  engine_.Stage(FrameStage::PointerEvents).Add(this, &CanvasRegistry::RefreshLayouts);
}

CanvasRegistry::~CanvasRegistry() {
  engine_.Stage(FrameStage::PointerEvents).Remove(this, &CanvasRegistry::RefreshLayouts);
}

const std::vector<Canvas*>& CanvasRegistry::InDrawingOrder() {
  // Sorting orders are plain fields that may change at any time; an ordered list costs one pass to confirm.
  const auto below = [](const Entry& a, const Entry& b) {
    return a.canvas->sortingOrder != b.canvas->sortingOrder ? a.canvas->sortingOrder < b.canvas->sortingOrder
                                                            : a.enabledAt < b.enabledAt;
  };
  if (!std::is_sorted(entries_.begin(), entries_.end(), below) || ordered_.size() != entries_.size()) {
    std::sort(entries_.begin(), entries_.end(), below);
    ordered_.clear();
    for (const Entry& entry : entries_) ordered_.push_back(entry.canvas);
  }
  return ordered_;
}

void CanvasRegistry::RefreshLayouts() {
  for (const Entry& entry : entries_) entry.canvas->Refresh();
}

void CanvasRegistry::Add(Canvas& canvas) {
  entries_.push_back({&canvas, ++enableCount_});
  ordered_.clear();
  // The order is made again in a frame; its room is made here, where the canvas comes.
  ordered_.reserve(entries_.capacity());
}

void CanvasRegistry::Remove(Canvas& canvas) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.canvas == &canvas; });
  ordered_.clear();
}

}  // namespace host::ui

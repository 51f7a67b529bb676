#pragma once

#include <vector>

#include "host/scene/Component.h"

namespace host::ui {

// Lines up the active child elements of its object from left to right, `spacing` apart, each
// keeping its own vertical position. It lays them out again only when the active children change.
class HorizontalLayoutGroup final : public Component {
 public:
  float spacing = 0.0f;

 protected:
  void OnEnable() override { laidOut_.clear(); }
  void OnLateUpdate() override;

 private:
  // Whether the active children are the ones laid out last, in the same order; keeps them if not.
  bool SameChildrenAsLaidOut();

  std::vector<int> laidOut_;  // instance ids; grows only with the most children it ever held
};

}  // namespace host::ui

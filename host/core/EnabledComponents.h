#pragma once

#include <algorithm>
#include <vector>

namespace host {

class Engine;

// The enabled components of one type in an engine, in the order they were enabled, so that a drawing pass finds
// them without searching the scenes. Components add themselves when enabled and remove themselves when disabled.
template <class T>
class EnabledComponents {
 public:
  explicit EnabledComponents(Engine& /*engine*/) {}

  void Add(T& component) { items_.push_back(&component); }
  void Remove(T& component) { std::erase(items_, &component); }
  const std::vector<T*>& Items() const { return items_; }

  // A component that may be enabled later, announced while it is built (a pooled one is built with
  // the level and enabled in the frame it is taken), so that enabling it then allocates nothing.
  // Its destruction says so again; one built without injection (added by hand) never announced itself.
  void Expect() {
    ++expected_;
    if (expected_ > items_.capacity()) items_.reserve(std::max(expected_, 2 * items_.capacity()));
  }
  void Unexpect() {
    if (expected_ > 0) --expected_;
  }

 private:
  std::vector<T*> items_;
  std::size_t expected_ = 0;
};

}  // namespace host

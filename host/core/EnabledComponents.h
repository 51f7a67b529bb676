#pragma once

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

 private:
  std::vector<T*> items_;
};

}  // namespace host

#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace host {

// A dictionary that keeps its entries in insertion order, which is also the order it is
// enumerated and stored in.
template <class Key, class Value>
class SerializableDictionary {
 public:
  using Entry = std::pair<Key, Value>;

  bool ContainsKey(const Key& key) const { return Find(key) != entries_.end(); }

  // Replaces the value of an existing key, or adds the key at the end.
  void Set(const Key& key, Value value) {
    if (auto it = Find(key); it != entries_.end()) {
      it->second = std::move(value);
    } else {
      entries_.emplace_back(key, std::move(value));
    }
  }

  const Value* TryGetValue(const Key& key) const {
    const auto it = Find(key);
    return it != entries_.end() ? &it->second : nullptr;
  }

  bool Remove(const Key& key) {
    const auto it = Find(key);
    if (it == entries_.end()) return false;
    entries_.erase(it);
    return true;
  }

  void Clear() { entries_.clear(); }
  std::size_t Count() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  friend bool operator==(const SerializableDictionary&, const SerializableDictionary&) = default;

 private:
  auto Find(const Key& key) const {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  }
  auto Find(const Key& key) {
    return std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  }

  std::vector<Entry> entries_;
};

}  // namespace host

#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace host {

// A first-in first-out queue over one growing buffer: once it has held its largest count, pushing
// and popping allocate nothing.
template <class T>
class RingQueue {
 public:
  bool Empty() const { return count_ == 0; }
  std::size_t Count() const { return count_; }

  void PushBack(T value) {
    if (count_ == buffer_.size()) Grow();
    buffer_[(head_ + count_) % buffer_.size()] = std::move(value);
    ++count_;
  }

  T PopFront() {
    T value = std::move(buffer_[head_]);
    buffer_[head_] = T{};
    head_ = (head_ + 1) % buffer_.size();
    --count_;
    return value;
  }

 private:
  void Grow() {
    std::vector<T> grown(buffer_.empty() ? 8 : buffer_.size() * 2);
    for (std::size_t i = 0; i < count_; ++i) grown[i] = std::move(buffer_[(head_ + i) % buffer_.size()]);
    buffer_ = std::move(grown);
    head_ = 0;
  }

  std::vector<T> buffer_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace host

#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

// A value-type wrapper around one array; copies of the wrapper copy the elements.
template <class T>
class ArrayPseudo {
 public:
  ArrayPseudo() = default;
  // `length` default elements.
  explicit ArrayPseudo(std::size_t length) : elements(length) {}
  // A copy of the array; also the conversion from an array.
  ArrayPseudo(std::vector<T> progenitor) : elements(std::move(progenitor)) {}  // NOLINT(google-explicit-constructor)

  // The wrapped array itself, not a copy: writing into it writes into the wrapper.
  operator std::vector<T>&() { return elements; }              // NOLINT(google-explicit-constructor)
  operator const std::vector<T>&() const { return elements; }  // NOLINT(google-explicit-constructor)

  // std::out_of_range outside the array.
  T& operator[](int i) { return elements.at(static_cast<std::size_t>(i)); }
  const T& operator[](int i) const { return elements.at(static_cast<std::size_t>(i)); }

  int Length() const { return static_cast<int>(elements.size()); }

  // The first match in ascending index order, or default T.
  template <std::predicate<const T&> Predicate>
  T Find(Predicate predicate) const {
    const int index = FindIndex(predicate);
    return index < 0 ? T{} : elements[static_cast<std::size_t>(index)];
  }

  // The index of the first match, or -1.
  template <std::predicate<const T&> Predicate>
  int FindIndex(Predicate predicate) const {
    for (std::size_t i = 0; i < elements.size(); ++i) {
      if (predicate(elements[i])) return static_cast<int>(i);
    }
    return -1;
  }

  // Every match in ascending index order.
  template <std::predicate<const T&> Predicate>
  std::vector<T> FindAll(Predicate predicate) const {
    std::vector<T> found;
    for (const T& element : elements) {
      if (predicate(element)) found.push_back(element);
    }
    return found;
  }

 private:
  std::vector<T> elements;
};

#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <vector>

#include "game/battle/ArrayPseudo.h"
#include "host/core/Errors.h"
#include "host/math/Vector2Int.h"

// A grid stored as rows: row y holds the cells (x, y). Searches visit rows by ascending y and each
// row by ascending x over that row's own length; (-1, -1) means "not found".
template <class T>
class Array2DPseudo {
 public:
  Array2DPseudo() = default;
  Array2DPseudo(int sizeX, int sizeY) { SetSize(sizeX, sizeY); }
  explicit Array2DPseudo(host::Vector2Int value) { SetSize(value); }

  host::Vector2Int Size() const { return size; }
  void SetSize(host::Vector2Int value) { SetSize(value.x, value.y); }

  // Keeps the contents; growing repeats the last column rightwards and the last row downwards.
  void SetSize(int sizeX, int sizeY) {
    if (host::Vector2Int{sizeX, sizeY} == size) return;
    if (sizeX < 0) throw host::ArgumentOutOfRangeException("sizeX", "A grid size cannot be negative.");
    if (sizeY < 0) throw host::ArgumentOutOfRangeException("sizeY", "A grid size cannot be negative.");
    size = {sizeX, sizeY};
    const auto width = static_cast<std::size_t>(sizeX);
    const auto height = static_cast<std::size_t>(sizeY);
    std::vector<ArrayPseudo<T>> resized(height);
    const std::size_t kept = std::min(height, rows.size());
    for (std::size_t y = 0; y < kept; ++y) {
      const std::vector<T>& old = rows[y];
      std::vector<T> row(width);
      const std::size_t copied = std::min(width, old.size());
      std::copy_n(old.begin(), copied, row.begin());
      const T filler = old.empty() ? T{} : old.back();
      std::fill(row.begin() + static_cast<std::ptrdiff_t>(copied), row.end(), filler);
      resized[y] = std::move(row);
    }
    for (std::size_t y = kept; y < height; ++y) {
      resized[y] = kept > 0 ? resized[kept - 1] : ArrayPseudo<T>(width);
    }
    rows = std::move(resized);
  }

  // std::out_of_range outside the rows or outside a row.
  T& operator()(int x, int y) { return Row(y)[x]; }
  const T& operator()(int x, int y) const { return Row(y)[x]; }
  T& operator[](host::Vector2Int pos) { return (*this)(pos.x, pos.y); }
  const T& operator[](host::Vector2Int pos) const { return (*this)(pos.x, pos.y); }

  // The first match, or default T.
  template <std::predicate<const T&> Predicate>
  T Find(Predicate predicate) const {
    const host::Vector2Int at = FindIndex(predicate);
    return at.x < 0 ? T{} : (*this)[at];
  }

  // The cell of the first match, or (-1, -1).
  template <std::predicate<const T&> Predicate>
  host::Vector2Int FindIndex(Predicate predicate) const {
    for (std::size_t y = 0; y < rows.size(); ++y) {
      const int x = rows[y].FindIndex(predicate);
      if (x >= 0) return {x, static_cast<int>(y)};
    }
    return {-1, -1};
  }

  // Every match in search order.
  template <std::predicate<const T&> Predicate>
  std::vector<T> FindAll(Predicate predicate) const {
    std::vector<T> found;
    Visit(predicate, [&](int x, int y) { found.push_back((*this)(x, y)); });
    return found;
  }

  // The cells of every match in search order.
  template <std::predicate<const T&> Predicate>
  std::vector<host::Vector2Int> FindAllIndexes(Predicate predicate) const {
    std::vector<host::Vector2Int> found;
    Visit(predicate, [&](int x, int y) { found.push_back({x, y}); });
    return found;
  }

 private:
  ArrayPseudo<T>& Row(int y) { return rows.at(static_cast<std::size_t>(y)); }
  const ArrayPseudo<T>& Row(int y) const { return rows.at(static_cast<std::size_t>(y)); }

  template <class Predicate, class OnMatch>
  void Visit(Predicate& predicate, OnMatch onMatch) const {
    for (std::size_t y = 0; y < rows.size(); ++y) {
      for (int x = 0; x < rows[y].Length(); ++x) {
        if (predicate(rows[y][x])) onMatch(x, static_cast<int>(y));
      }
    }
  }

  std::vector<ArrayPseudo<T>> rows;
  host::Vector2Int size;
};

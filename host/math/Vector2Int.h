/*
 * An integer 2D vector for grid cells and other exact coordinates, with conversions to and from
 * Vector2. Arithmetic stays in int, while lengths and distances go through float for the square
 * root. Exact equality and the hash at the end work together, so the type can serve as a key in
 * unordered containers.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "host/math/Mathf.h"
#include "host/math/Vector2.h"

namespace host {

struct Vector2Int {
  int x = 0;
  int y = 0;

  static constexpr Vector2Int Zero() { return {0, 0}; }
  static constexpr Vector2Int One() { return {1, 1}; }
  static constexpr Vector2Int Up() { return {0, 1}; }
  static constexpr Vector2Int Down() { return {0, -1}; }
  static constexpr Vector2Int Left() { return {-1, 0}; }
  static constexpr Vector2Int Right() { return {1, 0}; }

  // The sum must fit in an int. With the other component at zero, 46340 is the largest usable
  // value: its square is 2147395600, just under the int limit of 2147483647.
  constexpr int SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return Mathf::Sqrt(static_cast<float>(SqrMagnitude())); }
  std::string ToString() const;

  static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }
  static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
  // Flooring goes towards negative infinity where a plain cast goes towards zero, so -0.5 lands in
  // cell -1 and not in cell 0.
  static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
  static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }

  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int v) { return {-v.x, -v.y}; }
  friend constexpr Vector2Int operator*(Vector2Int v, int s) { return {v.x * s, v.y * s}; }
  friend constexpr Vector2Int operator*(int s, Vector2Int v) { return v * s; }
  friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;

  constexpr Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
  constexpr Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
  constexpr Vector2Int& operator*=(int s) { return *this = *this * s; }
};

constexpr Vector2 ToVector2(Vector2Int v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

}  // namespace host

template <>
struct std::hash<host::Vector2Int> {
  // The casts through uint32_t stop a negative y from sign-extending over the half that holds x:
  // (1, -1) packs to 0x00000001FFFFFFFF, with the 1 intact.
  std::size_t operator()(host::Vector2Int v) const noexcept {
    // Packing both coordinates into one 64-bit key keeps distinct cells distinct.
    const auto packed =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.x)) << 32U) | static_cast<std::uint32_t>(v.y);
    return std::hash<std::uint64_t>{}(packed);
  }
};

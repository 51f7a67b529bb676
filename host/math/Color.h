/*
 * A four-channel float colour whose arithmetic treats alpha just like red, green and blue. The
 * operators clamp nothing, so a sum can pass 1 and a difference can fall below 0. Blending goes
 * through the helpers shared with the vectors, and equality through Vector4.
 */
#pragma once

#include <string>

#include "host/math/Vector4.h"
#include "host/math/VectorOps.h"

namespace host {

// Linear RGBA; alpha defaults to opaque so Color{r, g, b} works.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  // Differs from Black() in alpha alone.
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
  std::string ToString() const;

  static constexpr Color Lerp(Color from, Color to, float t) { return vector_ops::Lerp(from, to, t); }
  static constexpr Color LerpUnclamped(Color from, Color to, float t) { return vector_ops::LerpUnclamped(from, to, t); }

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  // Channel by channel, as for a tint: White() leaves the other colour unchanged, and two alphas
  // of 0.5 give 0.25.
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  // Scales alpha too: White() * 0.5f is half transparent as well as half as bright.
  friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
  friend constexpr Color operator*(float s, Color c) { return c * s; }
  // Alpha is divided as well; s must not be zero.
  friend constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
  // Alpha counts, and whatever comparison Vector4 uses decides for colours too.
  friend constexpr bool operator==(Color x, Color y) { return x.ToVector4() == y.ToVector4(); }
};

}  // namespace host

#pragma once

#include "host/math/Color.h"

namespace host {

// The colour of a text of the text renderer, on the screen or in the world, for whatever changes
// how it shows (a fade) without caring which kind of text it is.
class TextTint {
 public:
  virtual ~TextTint() = default;
  virtual Color& TextColor() = 0;
  virtual const Color& TextColor() const = 0;
};

}  // namespace host

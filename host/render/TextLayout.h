#pragma once

#include <vector>

#include "host/ui/Rect.h"
#include "host/ui/Sprite.h"

namespace host::ui {
class Text;
}

namespace host::render {

class FontAtlas;

// One quad of a laid-out text in the element's own space (y up): a glyph of the font atlas, or an inline sprite.
// Texture coordinates run from the top-left corner (u0, v0) to the bottom-right one (u1, v1).
struct TextQuad {
  ui::Rect rect;
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 1.0f;
  float v1 = 1.0f;
  const ui::Sprite* sprite = nullptr;
};

// Lays a text out in its rectangle by its alignment, a line per '\n', at its font size in ems. An inline sprite is
// as tall as the font size, as wide as its picture's proportions give, centred on the line. A warm layout reuses
// its storage and that of `quads`.
class TextLayout {
 public:
  void Lay(const ui::Text& text, const FontAtlas& font, std::vector<TextQuad>& quads);

 private:
  std::vector<float> lineWidths_;
};

}  // namespace host::render

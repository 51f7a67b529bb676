#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/ui/Graphic.h"
#include "host/ui/Sprite.h"
#include "host/ui/TextRuns.h"
#include "host/ui/TextTint.h"

namespace host::ui {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A line of text in the element's rectangle, with `<sprite=N>` tags shown as icon N of its sprite set.
class Text final : public Graphic, public TextTint {
 public:
  float fontSize = 36.0f;
  TextAlignment alignment = TextAlignment::TopLeft;
  const SpriteSet* spriteAsset = nullptr;

  const std::string& GetText() const { return text_; }
  Color& TextColor() override { return color; }
  const Color& TextColor() const override { return color; }
  // Splits the text into runs once, here, rather than on every draw.
  void SetText(std::string text);

  const std::vector<TextRun>& Runs() const { return runs_; }
  std::string_view Characters(const TextRun& run) const;
  // None for a character run, or when the sprite set has no such icon.
  const Sprite* SpriteOf(const TextRun& run) const;

 private:
  std::string text_;
  std::vector<TextRun> runs_;
};

}  // namespace host::ui

/*
 * Keeps a string together with the runs that index into it; SetText replaces both, so a run taken
 * before that call must not be looked up afterwards.
 */
#include "host/ui/Text.h"

namespace host::ui {

void Text::SetText(std::string text) {
  text_ = std::move(text);
  ParseTextRuns(text_, runs_);
}

std::string_view Text::Characters(const TextRun& run) const {
  return run.kind == TextRunKind::Characters ? std::string_view(text_).substr(run.start, run.length)
                                             : std::string_view{};
}

const Sprite* Text::SpriteOf(const TextRun& run) const {
  return run.kind == TextRunKind::Sprite && spriteAsset != nullptr ? spriteAsset->At(run.spriteIndex) : nullptr;
}

}  // namespace host::ui

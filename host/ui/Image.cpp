#include "host/ui/Image.h"

#include "host/Engine.h"
#include "host/math/Mathf.h"
#include "host/ui/RectTransform.h"
#include "host/ui/SpriteLibrary.h"

namespace host::ui {

void Image::SetSpriteName(std::string name) {
  sprite = name.empty() ? nullptr : host::Engine::Current().Service<SpriteLibrary>().Get(name);
}

void Image::SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

ImageQuad Image::VisibleQuad() const {
  const ui::Rect rect = RectTransform().Rect();
  const float shown = rect.width * fillAmount_;
  const float hiddenShare = 1.0f - fillAmount_;
  if (fillOrigin == FillOrigin::Left) return {{rect.x, rect.y, shown, rect.height}, {0.0f, 0.0f, fillAmount_, 1.0f}};
  return {{rect.x + rect.width - shown, rect.y, shown, rect.height}, {hiddenShare, 0.0f, fillAmount_, 1.0f}};
}

}  // namespace host::ui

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
  const float hiddenShare = 1.0f - fillAmount_;
  switch (fillOrigin) {
    case FillOrigin::Left:
      return {{rect.x, rect.y, rect.width * fillAmount_, rect.height}, {0.0f, 0.0f, fillAmount_, 1.0f}};
    case FillOrigin::Right: {
      const float shown = rect.width * fillAmount_;
      return {{rect.x + rect.width - shown, rect.y, shown, rect.height}, {hiddenShare, 0.0f, fillAmount_, 1.0f}};
    }
    case FillOrigin::Bottom:
      return {{rect.x, rect.y, rect.width, rect.height * fillAmount_}, {0.0f, 0.0f, 1.0f, fillAmount_}};
    case FillOrigin::Top: {
      const float shown = rect.height * fillAmount_;
      return {{rect.x, rect.y + rect.height - shown, rect.width, shown}, {0.0f, hiddenShare, 1.0f, fillAmount_}};
    }
  }
  return {rect, {0.0f, 0.0f, 1.0f, 1.0f}};
}

}  // namespace host::ui

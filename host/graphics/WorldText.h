#pragma once

#include <string>

#include "host/math/Color.h"
#include "host/scene/Component.h"
#include "host/ui/TextTint.h"

namespace host {

class DiContainer;

namespace content {
class TypeRegistry;
}

// A line of text of the text renderer in the world, centred on its object and facing the camera;
// `fontSize` is the world height of its letters (times the object's scale). Drawn with the sprites.
class WorldText final : public Component, public TextTint {
 public:
  float fontSize = 0.5f;
  Color color = Color::White();

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  Color& TextColor() override { return color; }
  const Color& TextColor() const override { return color; }

  static void RegisterType(content::TypeRegistry& registry);

 protected:
  void OnInject(DiContainer& container) override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  std::string text_;
};

}  // namespace host

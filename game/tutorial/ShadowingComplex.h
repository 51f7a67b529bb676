#pragma once

#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"

namespace host::content {
class TypeRegistry;
}

namespace Tallowick::Pinecrest::Tutorial {

// The tutorial's dimming overlay, shown or hidden through its own object, with a hole that
// takes the look, place and size of the one control the player should press.
class ShadowingComplex : public host::Component {
 public:
  // Showing an overlay already shown keeps its hole where it is.
  void SetShadowing(bool state);
  void ClearShadowing();
  void Cutout(const host::ui::Image& target);

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Ref<host::ui::Image> cutout;
  host::Ref<host::ui::RectTransform> cutoutRT;

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  void SetCutoutSize(host::Vector2 size);
};

}  // namespace Tallowick::Pinecrest::Tutorial

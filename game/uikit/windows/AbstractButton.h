#pragma once

#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/ui/Button.h"

namespace host::content {
class TypeRegistry;
}

namespace Quillworks::UserInterfaceManager {

// A behaviour of the UI button on its object: OnButtonClick listens to its clicks while enabled.
class AbstractButton : public host::Component {
 public:
  virtual void OnButtonClick() = 0;

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }

  host::Ref<host::ui::Button> btn;
};

}  // namespace Quillworks::UserInterfaceManager

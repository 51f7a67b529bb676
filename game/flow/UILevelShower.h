#pragma once

#include <string>

#include "game/flow/LevelManager.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/ui/Text.h"

namespace host::content {
class TypeRegistry;
}

// The level caption: the prefix followed by the number the player sees.
class UILevelShower : public host::Component {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  std::string prefix = "Level ";

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnEnable() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  host::Ref<LevelManager> levelManager;
  host::Ref<host::ui::Text> text;
};

#pragma once

#include <string>

#include "game/flow/EndGameController.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/ui/Text.h"

namespace host::content {
class TypeRegistry;
}

// The caption of a result window: "Level 3 complete" names the level that just ended, even once
// a win has moved the saved level on to the next one.
class LevelOutcomeCaption : public host::Component {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  std::string prefix = "Level ";
  std::string suffix;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnEnable() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  host::Ref<EndGameController> endGameController;
  host::Ref<host::ui::Text> text;
};

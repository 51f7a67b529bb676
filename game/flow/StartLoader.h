#pragma once

#include "game/flow/LevelManager.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Starts the game on the level of the saved level index.
class StartLoader : public host::Component {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnStart() override;

 private:
  host::Ref<LevelManager> levelManager;
};

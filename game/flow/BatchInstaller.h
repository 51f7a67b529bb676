#pragma once

#include <vector>

#include "host/core/Ref.h"
#include "host/di/Installer.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Binds a designer-chosen list of the scene's own components, each as the single instance of
// its concrete run-time class (and of the interfaces it binds itself to), and queues each for
// injection.
class BatchInstaller : public host::Component, public host::Installer {
 public:
  void InstallBindings(host::DiContainer& container) override;

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  std::vector<host::Ref<host::Component>> toBeInstalled;
};

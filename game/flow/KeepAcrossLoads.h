#pragma once

#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Keeps its scene object alive across scene loads when asked to.
class KeepAcrossLoads : public host::Component {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnCreate() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  bool _keepAcrossLoads = true;
};

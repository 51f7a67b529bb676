#pragma once

#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

namespace Tallowick::Pinecrest::Tutorial {

// Removes its own scene object as soon as that object is created, so a scene still carrying one
// loses it at once.
class HandMouseFollower : public host::Component {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnCreate() override;
  bool TakesFrameSteps() const override { return false; }
};

}  // namespace Tallowick::Pinecrest::Tutorial

#pragma once

#include <vector>

#include "game/uikit/PoolInformation.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Hands the pooled objects bound to it back to their pool when its scene goes away.
class Scenebinder : public host::Component {
 public:
  void BindPoolInfo(Quillworks::ObjectPool::PoolInformation* tag);
  void BindPoolInfo(host::GameObject& object);
  void UnbindPoolInfo(Quillworks::ObjectPool::PoolInformation& tag);
  const std::vector<host::Ref<Quillworks::ObjectPool::PoolInformation>>& Bound() const { return bound; }

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnDestroy() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  std::vector<host::Ref<Quillworks::ObjectPool::PoolInformation>> bound;
};

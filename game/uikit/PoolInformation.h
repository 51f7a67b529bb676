#pragma once

#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace Quillworks::ObjectPool {

class ObjectPoolController;
class PoolableObjectData;

// The tag the pool attaches to every object it creates.
class PoolInformation : public host::Component {
 public:
  // Raises OnReturnToPool, then gives the object back to its pool.
  void ReturnToPool();

  host::Event<PoolInformation&> OnReturnToPool;
  host::Ref<ObjectPoolController> ObjectPool;
  const PoolableObjectData* Data = nullptr;
  bool isDespawning = false;

 protected:
  bool TakesFrameSteps() const override { return false; }
};

}  // namespace Quillworks::ObjectPool

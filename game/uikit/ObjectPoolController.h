#pragma once

#include <utility>
#include <vector>

#include "game/uikit/PoolInformation.h"
#include "game/uikit/PoolableObjectData.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/core/RingQueue.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"

namespace host {
class DiContainer;
class GameObject;
class Transform;
}  // namespace host

namespace Quillworks::ObjectPool {

// Keeps idle objects of each kind so that play takes and gives back instead of creating and
// destroying. Objects are made through the application-wide container under a deactivated
// holder, so their creation steps wait until they are first handed out.
class ObjectPoolController : public host::Component {
 public:
  void InitPool();
  void InitForData(const PoolableObjectData* data);
  void AddPoolInformation(host::GameObject& object, const PoolableObjectData* data);
  // An active object of the kind; an argument error "data" when the kind is missing.
  host::GameObject& GetObject(const PoolableObjectData* data);
  // The same, placed at the world position before it is activated.
  host::GameObject& GetObject(const PoolableObjectData* data, host::Vector3 position);
  // False, with an error in the log, for an object without a tag or whose return is under way.
  bool ReturnObject(host::GameObject& object);
  bool IsInited() const { return isInited; }

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Event<> OnPoolInit;
  host::DiContainer* diContainer = nullptr;
  std::vector<const PoolableObjectData*> dataList;

 protected:
  void OnCreate() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  using Queue = host::RingQueue<host::Ref<host::GameObject>>;

  Queue* QueueOf(const PoolableObjectData* data);
  host::GameObject& Take(const PoolableObjectData* data);

  std::vector<std::pair<const PoolableObjectData*, Queue>> queue;
  bool isInited = false;
  bool initStarted_ = false;
  host::Ref<host::Transform> objRoot;
  host::Ref<host::Transform> disabledRoot;
};

}  // namespace Quillworks::ObjectPool

#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "game/uikit/PoolInformation.h"
#include "game/uikit/PoolableObjectData.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/core/RingQueue.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"

namespace host {
class DiContainer;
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
  // An active object of the kind; an argument error "data" when the kind is missing or has no
  // template.
  host::GameObject& GetObject(const PoolableObjectData* data);
  // The same, placed at the world position before it is activated.
  host::GameObject& GetObject(const PoolableObjectData* data, host::Vector3 position);
  // Like GetObject, but a missing kind or one without a template is an error in the log and gives
  // none, so content that names such a kind costs a throw or an effect, not the game.
  host::GameObject* TryGetObject(const PoolableObjectData* data);
  host::GameObject* TryGetObject(const PoolableObjectData* data, host::Vector3 position);
  // The T of a new active object of the kind; none, with an error in the log, when the kind cannot
  // be made or its objects carry no T (the object taken goes straight back).
  template <class T>
  T* TryGetObjectWith(const PoolableObjectData* data, host::Vector3 position) {
    host::GameObject* object = TryGetObject(data, position);
    if (object == nullptr) return nullptr;
    if (T* component = object->GetComponent<T>()) return component;
    ReturnLacking(*object, *data, typeid(T));
    return nullptr;
  }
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
  host::GameObject& Require(const PoolableObjectData* data, const host::Vector3* position);
  host::GameObject* Attempt(const PoolableObjectData* data, const host::Vector3* position);
  // Hands out an object of a kind that has a template, placed first when a position is given.
  host::GameObject& Hand(const PoolableObjectData& data, const host::Vector3* position);
  host::GameObject& Take(const PoolableObjectData& data);
  void ReturnLacking(host::GameObject& object, const PoolableObjectData& data, std::type_index wanted);

  std::vector<std::pair<const PoolableObjectData*, Queue>> queue;
  bool isInited = false;
  bool initStarted_ = false;
  host::Ref<host::Transform> objRoot;
  host::Ref<host::Transform> disabledRoot;
};

}  // namespace Quillworks::ObjectPool

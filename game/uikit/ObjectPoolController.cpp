/*
 * Prepares idle objects per kind, hands them out and takes them back. Both GetObject and
 * TryGetObject check the kind, by throwing or by logging, and then share Hand, which takes an
 * object from the kind's queue or makes one, places it and activates it. The PoolInformation tag
 * added to each object names its pool and kind, and ReturnObject reads it to find the right queue.
 * Idle objects sit inactive under `objRoot`. Setup runs once, on creation or at the first request
 * if that comes earlier.
 */
#include "game/uikit/ObjectPoolController.h"

#include <fmt/format.h>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/core/Errors.h"
#include "host/di/DiContainer.h"
#include "host/di/ProjectContext.h"
#include "host/scene/Transform.h"

namespace Quillworks::ObjectPool {

namespace {
std::string KindWithoutTemplate(const PoolableObjectData& data) {
  return "The pool kind '" + data.Path() + "' has no template";
}
}  // namespace

void PoolInformation::ReturnToPool() {
  // Listeners run before the object is deactivated and queued. An object whose tag has no pool
  // only raises the event.
  OnReturnToPool.Raise(*this);
  if (ObjectPool) ObjectPool->ReturnObject(GameObject());
}

void PoolableObjectData::RegisterType(host::content::TypeRegistry& registry) {
  registry.Asset<PoolableObjectData>("Quillworks::ObjectPool::PoolableObjectData")
      .Field("initCount", &PoolableObjectData::initCount, host::content::Range(0, 10000))
      .Field("prefab", &PoolableObjectData::prefab, host::content::Required());
}

void ObjectPoolController::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<PoolInformation>("Quillworks::ObjectPool::PoolInformation");
  registry.Component<ObjectPoolController>("Quillworks::ObjectPool::ObjectPoolController")
      .Field("dataList", &ObjectPoolController::dataList, host::content::Required());
}

void ObjectPoolController::OnCreate() {
  if (!isInited) InitPool();
}

void ObjectPoolController::InitPool() {
  // InitForData calls back here while `isInited` is still false, and `initStarted_` stops that
  // from starting the setup again.
  if (isInited || initStarted_) return;
  initStarted_ = true;
  host::Engine& engine = Engine();
  diContainer = &engine.Service<host::ProjectContext>().Container();
  // Before any scene is active (an application-wide pool) the root goes to the pool's own scene.
  host::Scene* active = engine.Scenes().ActiveScene();
  host::Scene& current = active != nullptr ? *active : *GameObject().Scene();
  host::GameObject& pooled = current.CreateGameObject("[PooledObj]");
  objRoot = &pooled.Transform();
  const host::Scene* kept = engine.Scenes().KeptScene();
  // A pool living in the kept scene needs its root kept too, or the objects would go away with the
  // active scene. The scenes are compared by name.
  if (kept != nullptr && GameObject().Scene() != nullptr && GameObject().Scene()->Name() == kept->Name()) {
    engine.Scenes().DontDestroyOnLoad(pooled);
  }
  host::GameObject& holder = GameObject().CreateChild("[DisabledPooledObjSpawn]");
  // Deactivated before anything is created under it, so new objects do not become active in the
  // hierarchy.
  holder.SetActive(false);
  disabledRoot = &holder.Transform();
  for (const PoolableObjectData* data : dataList) InitForData(data);
  isInited = true;
  // Raised after `isInited` is set, so a listener can ask for objects at once.
  OnPoolInit.Raise();
}

void ObjectPoolController::InitForData(const PoolableObjectData* data) {
  if (!isInited) InitPool();
  if (data == nullptr) {
    Engine().Log().Error(fmt::format("The pool of '{}' was given no kind to prepare", Name()));
    return;
  }
  if (data->Prefab() == nullptr) {
    Engine().Log().Error(fmt::format("{}; the pool of '{}' leaves it out", KindWithoutTemplate(*data), Name()));
    return;
  }
  // A kind listed twice keeps its first queue and gets no second batch.
  if (QueueOf(data) != nullptr) {
    Engine().Log().Error(fmt::format("The pool of '{}' already prepares '{}'", Name(), data->Path()));
    return;
  }
  // The queue is added even for an `initCount` of 0; Take then makes the objects on demand.
  Queue& idle = queue.emplace_back(data, Queue{}).second;
  for (int i = 0; i < data->InitCount(); ++i) {
    host::GameObject& object = diContainer->Instantiate(*data->Prefab(), disabledRoot.Get());
    // Must come before the move: outside the deactivated holder the object would otherwise become
    // active.
    object.SetActive(false);
    object.SetParent(&objRoot->GameObject(), true);
    AddPoolInformation(object, data);
    idle.PushBack(host::Ref<host::GameObject>(object));
  }
}

void ObjectPoolController::AddPoolInformation(host::GameObject& object, const PoolableObjectData* data) {
  auto& information = object.AddComponent<PoolInformation>();
  information.ObjectPool = this;
  information.Data = data;
}

host::GameObject& ObjectPoolController::GetObject(const PoolableObjectData* data) { return Require(data, nullptr); }

host::GameObject& ObjectPoolController::GetObject(const PoolableObjectData* data, host::Vector3 position) {
  return Require(data, &position);
}

host::GameObject* ObjectPoolController::TryGetObject(const PoolableObjectData* data) { return Attempt(data, nullptr); }

host::GameObject* ObjectPoolController::TryGetObject(const PoolableObjectData* data, host::Vector3 position) {
  return Attempt(data, &position);
}

host::GameObject& ObjectPoolController::Require(const PoolableObjectData* data, const host::Vector3* position) {
  if (data == nullptr) throw host::ArgumentNullException("data");
  if (data->Prefab() == nullptr) throw host::ArgumentException("data", KindWithoutTemplate(*data));
  return Hand(*data, position);
}

host::GameObject* ObjectPoolController::Attempt(const PoolableObjectData* data, const host::Vector3* position) {
  if (data == nullptr) {
    Engine().Log().Error(fmt::format("The pool of '{}' was asked for an object of no kind", Name()));
    return nullptr;
  }
  if (data->Prefab() == nullptr) {
    Engine().Log().Error(KindWithoutTemplate(*data));
    return nullptr;
  }
  return &Hand(*data, position);
}

host::GameObject& ObjectPoolController::Hand(const PoolableObjectData& data, const host::Vector3* position) {
  host::GameObject& object = Take(data);
  // Placed first so that whatever runs on activation already sees the final position.
  if (position != nullptr) object.Transform().SetPosition(*position);
  object.SetActive(true);
  return object;
}

host::GameObject& ObjectPoolController::Take(const PoolableObjectData& data) {
  if (!isInited) InitPool();
  // A kind absent from `dataList` is prepared in full on its first request: an `initCount` of 3
  // makes three, hands out one and leaves two idle. The kind must have a template, as Require and
  // Attempt ensure, or no queue would exist for the next line.
  if (QueueOf(&data) == nullptr) InitForData(&data);
  Queue& idle = *QueueOf(&data);
  // An idle object can be gone only if the scene holding it went away under the pool.
  while (!idle.Empty()) {
    if (host::GameObject* object = idle.PopFront().Get()) return *object;
  }
  // Made in play, in the frame that asks: the kind's designer wants to hear of it.
  Engine().Log().Debug(fmt::format("The pool of '{}' made one more '{}' in play: its initCount is short of what the level uses",
                                   Name(), data.Path()));
  // Not queued here, since it goes straight to the caller and joins the queue on its return. With
  // an `initCount` of 2 and three objects out, the third is made here and the queue holds three
  // once all are back.
  host::GameObject& created = diContainer->Instantiate(*data.Prefab(), objRoot.Get());
  AddPoolInformation(created, &data);
  return created;
}

void ObjectPoolController::ReturnLacking(host::GameObject& object, const PoolableObjectData& data,
                                         std::type_index wanted) {
  Engine().Log().Error(fmt::format("The objects of the pool kind '{}' carry no {}", data.Path(),
                                   Engine().Service<host::content::TypeRegistry>().NameOf(wanted)));
  ReturnObject(object);
}

bool ObjectPoolController::ReturnObject(host::GameObject& object) {
  auto* information = object.GetComponent<PoolInformation>();
  if (information == nullptr || information->isDespawning) {
    Engine().Log().Error("Для объекта " + object.Name() + " не найден пул");
    return false;
  }
  // Deactivation can run the object's own code; if that returns the object again, the check above
  // refuses it and it is not queued twice.
  information->isDespawning = true;
  object.SetActive(false);
  object.SetParent(&objRoot->GameObject(), true);
  Queue* idle = QueueOf(information->Data);
  // Covers an object tagged through AddPoolInformation with a kind this pool has not prepared.
  if (idle == nullptr) idle = &queue.emplace_back(information->Data, Queue{}).second;
  idle->PushBack(host::Ref<host::GameObject>(object));
  information->isDespawning = false;
  return true;
}

// Looks kinds up by address. The result points into the `queue` vector, so adding a kind can
// invalidate it; Take therefore looks again after InitForData.
ObjectPoolController::Queue* ObjectPoolController::QueueOf(const PoolableObjectData* data) {
  for (auto& [kind, idle] : queue) {
    if (kind == data) return &idle;
  }
  return nullptr;
}

}  // namespace Quillworks::ObjectPool

#include "game/economy/PlayerResourcesManager.h"

#include "game/persistence/StrongboxEntity.h"
#include "host/content/TypeBuilder.h"
#include "host/core/Errors.h"
#include "host/di/DiContainer.h"

using Tallowick::Strongbox::StrongboxEntity;

namespace {
// Two's complement wrap-around instead of signed overflow, which C++ leaves undefined.
int WrappingSum(int amount, int added) {
  return static_cast<int>(static_cast<unsigned>(amount) + static_cast<unsigned>(added));
}
}  // namespace

void PlayerResourcesManager::SetValuePers(const std::string& resName, int value) {
  RequireName(resName);
  persistentRes.Set(resName, value);
  StrongboxEntity::Save().SetResourceValue(resName, value);
}

void PlayerResourcesManager::AddValueTemp(const std::string& resName, int value) {
  SetValueTemp(resName, WrappingSum(GetValueTemp(resName), value));
}

void PlayerResourcesManager::AddValuePers(const std::string& resName, int value) {
  RequireName(resName);
  SetValuePers(resName, WrappingSum(GetValuePers(resName), value));
}

void PlayerResourcesManager::AddValueBoth(const std::string& resName, int value) {
  RequireName(resName);
  AddValueTemp(resName, value);
  AddValuePers(resName, value);
}

void PlayerResourcesManager::RequireName(const std::string& resName) {
  if (resName.empty()) throw host::ArgumentException("resName", "A resource name cannot be empty.");
}

void PlayerResourcesManager::OnInject(host::DiContainer& container) {
  levelManager = container.Resolve<ILevelLoadNotices>();
}

void PlayerResourcesManager::ForgetPersistentAmounts() {
  // A copy: the listeners may change the wallet while it is walked.
  const auto amounts = persistentRes.values;
  for (const auto& [resName, amount] : amounts) {
    const int* starting = startingAmounts_.TryGetValue(resName);
    persistentRes.Set(resName, starting != nullptr ? *starting : 0);
  }
}

void PlayerResourcesManager::OnCreate() {
  startingAmounts_ = persistentRes.values;
  // A copy: a listener may change the save's dictionary while it is walked.
  const auto saved = StrongboxEntity::Save().resources;
  for (const auto& [resName, amount] : saved) persistentRes.Set(resName, amount);
  // Never removed: the wallet and the level manager stay for the whole run.
  levelManager->LevelStartPreLoad().Add(this, &PlayerResourcesManager::ClearTemporaryResources);
}

void PlayerResourcesManager::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<PlayerResourcesManager>("PlayerResourcesManager")
      .Field("temporaryRes", &PlayerResourcesManager::temporaryRes)
      .Field("persistentRes", &PlayerResourcesManager::persistentRes);
}

/*
 * Connects pooled health bars to units and drives them. Injection stores the player, roster and
 * pool; the roster's event then triggers InitHealthBars, which passes each unit to GiveBar. A bar
 * enters `shown` when it reports itself visible, and OnUpdate steps only those bars, dropping the
 * hidden ones. The tickers found on the objects in `list` are stepped after the bars, whether or
 * not a bar is on show.
 */
#include "game/health/EnemyHealthBarsIniter.h"

#include <algorithm>

#include "game/battle/EnemiesController.h"
#include "game/health/DestructableObject.h"
#include "game/player/PlayerEntity.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

using Quillworks::ObjectPool::ObjectPoolController;
using Quillworks::ObjectPool::PoolableObjectData;

void EnemyHealthBarsIniter::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<EnemyHealthBarsIniter>("EnemyHealthBarsIniter")
      .Field("_healthBarData", &EnemyHealthBarsIniter::_healthBarData)
      .Field("_playerHealthBarData", &EnemyHealthBarsIniter::_playerHealthBarData)
      .Field("parent", &EnemyHealthBarsIniter::parent)
      .Field("list", &EnemyHealthBarsIniter::list);
}

void EnemyHealthBarsIniter::OnInject(host::DiContainer& container) {
  player = container.TryResolve<PlayerEntity>();
  Init(container.TryResolve<EnemiesController>(), container.TryResolve<ObjectPoolController>());
}

void EnemyHealthBarsIniter::Init(EnemiesController* enemiesController, ObjectPoolController* objectPool) {
  _enemiesController = enemiesController;
  if (_enemiesController) _enemiesController->OnEnemiesRegistered.Add(this, &EnemyHealthBarsIniter::InitHealthBars);
  AddUpdatable();
  _objectPool = objectPool;
}

void EnemyHealthBarsIniter::AddUpdatable() {
  // Starting from empty lets this be called again after `list` changes without stepping a ticker
  // twice.
  tickables.clear();
  for (const host::Ref<host::GameObject>& object : list) {
    if (!object) continue;
    if (auto* ticker = object->GetComponent<IOnTickUpdater>()) tickables.emplace_back(ticker);
  }
}

void EnemyHealthBarsIniter::InitHealthBars() {
  std::vector<DestructableObject*> props;
  Engine().Scenes().FindObjectsOfType(props);
  for (const host::Ref<EnemyEntityBase>& enemy : _enemiesController->RegisteredEnemies) {
    if (enemy) GiveBar(_healthBarData, *enemy);
  }
  for (DestructableObject* prop : props) GiveBar(_healthBarData, *prop);
  if (player) GiveBar(_playerHealthBarData, *player);
  // Show lists a bar at most once, so room for all of `healths` spares `shown` from growing during
  // play.
  shown.reserve(healths.size());
}

void EnemyHealthBarsIniter::GiveBar(const PoolableObjectData* kind, IHealthDirecting& unit) {
  host::GameObject* taken = _objectPool->TryGetObject(kind);
  if (taken == nullptr) return;
  host::GameObject& object = *taken;
  object.SetParent(parent ? &parent->GameObject() : nullptr, true);
  auto* bar = object.GetComponent<UnitHealthbar>();
  if (bar == nullptr) {
    Engine().Log().Error("The health bar kind '" + kind->Path() + "' carries no UnitHealthbar");
    return;
  }
  // Subscribing before the unit is set catches a bar that reports itself while being set up. The
  // check at the end covers one that is already visible without having reported it; if both
  // happen, Show ignores the second.
  bar->OnShown.Add(this, &EnemyHealthBarsIniter::Show);
  bar->SetUnitData(unit);
  healths.emplace_back(bar);
  if (bar->SliderActivity()) Show(*bar);
}

void EnemyHealthBarsIniter::Show(UnitHealthbar& bar) {
  const auto listed = [&bar](const host::Ref<UnitHealthbar>& on) { return on.Get() == &bar; };
  if (std::ranges::none_of(shown, listed)) shown.emplace_back(&bar);
}

void EnemyHealthBarsIniter::OnUpdate() {
  for (std::size_t i = 0; i < shown.size();) {
    UnitHealthbar* live = shown[i].Get();
    if (live != nullptr) live->TickUpdate();
    // Tested after the step, so a bar that hides itself during its step leaves in the same frame.
    // A destroyed bar leaves here as well.
    if (live != nullptr && live->SliderActivity()) {
      ++i;
      continue;
    }
    // The last bar takes the freed slot and is handled next, as `i` does not advance. Order in
    // `shown` is not kept.
    shown[i] = shown.back();
    shown.pop_back();
  }
  for (const host::Ref<IOnTickUpdater>& ticker : tickables) {
    if (IOnTickUpdater* live = ticker.Get()) live->TickUpdate();
  }
}

void EnemyHealthBarsIniter::OnDestroy() {
  if (_enemiesController) _enemiesController->OnEnemiesRegistered.Remove(this, &EnemyHealthBarsIniter::InitHealthBars);
}

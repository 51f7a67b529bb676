#pragma once

#include <vector>

#include "game/health/IHealthDirecting.h"
#include "game/health/IOnTickUpdater.h"
#include "game/health/UnitHealthbar.h"
#include "game/uikit/ObjectPoolController.h"
#include "game/uikit/PoolableObjectData.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

class EnemiesController;
class PlayerEntity;

// Hands a pooled bar to every enemy, destructible prop and the player once the roster has
// registered the enemies, and steps the bars on show and the listed tickers every frame.
class EnemyHealthBarsIniter : public host::Component {
 public:
  void Init(EnemiesController* enemiesController, Quillworks::ObjectPool::ObjectPoolController* objectPool);
  void InitHealthBars();
  void AddUpdatable();
  const std::vector<host::Ref<UnitHealthbar>>& Healths() const { return healths; }

  static void RegisterType(host::content::TypeRegistry& registry);

  const Quillworks::ObjectPool::PoolableObjectData* _healthBarData = nullptr;
  const Quillworks::ObjectPool::PoolableObjectData* _playerHealthBarData = nullptr;
  host::Ref<host::Transform> parent;
  std::vector<host::Ref<host::GameObject>> list;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void GiveBar(const Quillworks::ObjectPool::PoolableObjectData* kind, IHealthDirecting& unit);
  void Show(UnitHealthbar& bar);

  std::vector<host::Ref<IOnTickUpdater>> tickables;
  host::Ref<PlayerEntity> player;
  host::Ref<EnemiesController> _enemiesController;
  std::vector<host::Ref<UnitHealthbar>> healths;
  // A hidden bar's step does nothing: a crowd's bars, hidden most of the time, are not read each
  // frame. A bar leaves at the first step that finds it hidden.
  std::vector<host::Ref<UnitHealthbar>> shown;
  host::Ref<Quillworks::ObjectPool::ObjectPoolController> _objectPool;
};

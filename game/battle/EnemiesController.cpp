/*
 * Fills the roster from the scene on creation and listens for each enemy's death. A death leads to
 * KillCredit, which takes the enemy off the roster and calls the win once nobody is left. The
 * player's death instead stops the enemies and makes them immune to damage. Roster entries are
 * references that turn empty when their enemy is destroyed, so they are pruned before a walk or a
 * win check.
 */
#include "game/battle/EnemiesController.h"

#include <algorithm>

#include "game/player/PlayerEntity.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/scene/Scene.h"

void EnemiesController::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<EnemiesController>("EnemiesController")
      .Field("isAutoActivatesEnemies", &EnemiesController::isAutoActivatesEnemies);
}

void EnemiesController::OnInject(host::DiContainer& container) {
  endGameController = container.TryResolve<IEndGameController>();
  levelManager = container.TryResolve<ILevelEnemySettingsSource>();
  player = container.TryResolve<PlayerEntity>();
  Init();
}

// Without a level manager bound the settings keep their defaults, or what a caller set.
void EnemiesController::Init() {
  if (!levelManager) return;
  if (const LevelEnemySettings* settings = levelManager->GetCurrentLevelEnemySettings()) {
    enemySettings = *settings;
    return;
  }
  // Back to the defaults, so settings from an earlier call do not linger when the level has none.
  enemySettings = LevelEnemySettings{};
  Engine().Log().Error("Add LevelData for scene \"" + GameObject().Scene()->Name() + "\" in LevelManager!");
}

void EnemiesController::OnCreate() { RegisterAllPresent(); }

void EnemiesController::OnStart() {
  if (isAutoActivatesEnemies) ActivateAllEnemies();
  if (player) player->Health()->OnDied.Add(this, &EnemiesController::Player_OnDied);
}

void EnemiesController::DropDestroyedEnemies() {
  std::erase_if(RegisteredEnemies, [](const host::Ref<EnemyEntityBase>& enemy) { return !enemy; });
}

template <class Visit>
void EnemiesController::ForEachRegistered(Visit visit) {
  // The size is read again on each pass below, so an enemy registered during a visit is visited
  // too.
  DropDestroyedEnemies();
  // By index and checked again: a visit may destroy another enemy.
  for (std::size_t i = 0; i < RegisteredEnemies.size(); ++i) {
    if (EnemyEntityBase* enemy = RegisteredEnemies[i].Get()) visit(*enemy);
  }
}

// A throw still in flight when the level is lost must not score behind the defeat window.
void EnemiesController::Player_OnDied(HealthAffectInfo&) {
  StopAllEnemies();
  ForEachRegistered([](EnemyEntityBase& enemy) { enemy.Health()->CanBeDamaged = false; });
}

void EnemiesController::RegisterAllPresent() {
  std::vector<EnemyEntityBase*> present;
  Engine().Scenes().FindObjectsOfType(present);
  // RegisterEnemy skips those already on the roster, so this can be called again. The event below
  // is raised even when no enemy was found.
  for (EnemyEntityBase* enemy : present) RegisterEnemy(*enemy);
  OnEnemiesRegistered.Raise();
}

void EnemiesController::RegisterEnemy(EnemyEntityBase& enemy) {
  // Returning before the subscription keeps an enemy on the roster from getting a second death
  // handler.
  if (std::ranges::find(RegisteredEnemies, host::Ref<EnemyEntityBase>(enemy)) != RegisteredEnemies.end()) return;
  RegisteredEnemies.emplace_back(enemy);
  HealthSystemLogic::HealthSystem& health = *enemy.Health();
  // Keyed by the roster: one such handler per enemy health, so the key finds exactly this one.
  health.OnDied.Add(this, [self = host::Ref<EnemiesController>(this), dead = host::Ref<EnemyEntityBase>(enemy),
                           died = host::Ref<HealthSystemLogic::HealthSystem>(health)](HealthAffectInfo&) {
    // The handler holds references, not raw pointers, and checks that the enemy still exists
    // before crediting it. It then removes itself, having served its one death.
    if (dead) self->KillCredit(*dead);
    died->OnDied.Remove(self.Get());
  });
}

void EnemiesController::UnregisterEnemy(EnemyEntityBase& enemy) {
  std::erase(RegisteredEnemies, host::Ref<EnemyEntityBase>(enemy));
}

void EnemiesController::KillCredit(EnemyEntityBase& enemy) {
  // The dying enemy is removed by name, since its object may still exist and pruning drops only
  // empty references. With three entries, one dying and one already destroyed, one remains and the
  // win is not called.
  UnregisterEnemy(enemy);
  DropDestroyedEnemies();
  if (RegisteredEnemies.empty()) endGameController->Win();
}

void EnemiesController::ActivateAllEnemies() {
  ForEachRegistered([](EnemyEntityBase& enemy) { enemy.BeginAct(); });
}

void EnemiesController::StopAllEnemies() {
  ForEachRegistered([](EnemyEntityBase& enemy) { enemy.StopLogic(); });
}

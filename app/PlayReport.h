#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/simulate/PlayResult.h"
#include "host/Engine.h"
#include "host/core/Ref.h"
#include "host/scene/SceneManager.h"

class EndGameController;
class EnemiesController;
class PlayerEntity;
class PlayerResourcesManager;
class ShooterBase;

namespace HealthSystemLogic {
class HealthSystem;
}
class HealthAffectInfo;

// With --play-report: after each level that ends, one line of what the play gave (the line the
// balance simulator reads from its worker processes): the result, the frames from the level's
// start, the reward's resources paid in, the player's throws, the hits on enemies and the player's
// health left.
class PlayReport {
 public:
  PlayReport(host::Engine& engine, std::FILE* out, std::uint64_t seed);
  ~PlayReport();
  PlayReport(const PlayReport&) = delete;
  PlayReport& operator=(const PlayReport&) = delete;

 private:
  void WatchLoadedLevel(host::Scene& scene, host::LoadSceneMode mode);
  void StopWatching();
  void WatchEnemies();
  void ForgetEnemies();
  void Thrown() { ++play_.thrown; }
  void EnemyDamaged(HealthAffectInfo& info);
  void Earned(std::size_t resource, int value);
  void Won() { Report(true); }
  void Lost() { Report(false); }
  void Report(bool won);

  host::Engine& engine_;
  std::FILE* out_;
  PlayResult play_;
  int startFrame_ = 0;
  host::Ref<EndGameController> outcome_;
  host::Ref<EnemiesController> roster_;
  host::Ref<ShooterBase> shooter_;
  host::Ref<PlayerEntity> player_;
  host::Ref<PlayerResourcesManager> wallet_;
  std::vector<std::string> rewardResources_;
  std::vector<int> lastValues_;  // of the reward's resources in the wallet, each the key of its listener
  std::vector<host::Ref<HealthSystemLogic::HealthSystem>> enemyHealths_;
};

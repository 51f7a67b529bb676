#pragma once

#include <vector>

#include "game/health/HitZone.h"
#include "host/core/Ref.h"

class EnemiesController;

// The head zones of the player and the registered enemies, to tell a head hit from a body hit.
class UnitHeads {
 public:
  void SetPlayerHead(HitZone* head) { playerHead_ = head; }
  // The enemies' heads again, after the roster registered its enemies.
  void CollectEnemies(const EnemiesController& roster);
  bool IsHead(const HitZone* zone) const;

 private:
  host::Ref<HitZone> playerHead_;
  std::vector<host::Ref<HitZone>> enemyHeads_;
};

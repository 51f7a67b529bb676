/*
 * Tells whether a struck zone is a known head. Enemy heads are a snapshot, so CollectEnemies must
 * run again after the roster changes.
 */
#include "game/health/UnitHeads.h"

#include <algorithm>

#include "game/battle/EnemiesController.h"

void UnitHeads::CollectEnemies(const EnemiesController& roster) {
  enemyHeads_.clear();
  for (const host::Ref<EnemyEntityBase>& enemy : roster.RegisteredEnemies) {
    if (!enemy) continue;
    if (HitZone* head = enemy->HeadHitzone()) enemyHeads_.emplace_back(head);
  }
}

bool UnitHeads::IsHead(const HitZone* zone) const {
  // Without this, a null zone would match an empty playerHead_ and count as a head.
  if (zone == nullptr) return false;
  return playerHead_.Get() == zone ||
         std::any_of(enemyHeads_.begin(), enemyHeads_.end(), [zone](const host::Ref<HitZone>& head) { return head.Get() == zone; });
}

/*
 * Turns battle events into calls to the GameSounds service. OnInject looks up the player, the
 * enemy roster and the level outcome; OnEnable subscribes to those that were found, and OnDisable
 * takes the subscriptions back. Enemies can register while the component is already listening, so
 * each OnEnemiesRegistered sends the whole roster through ListenToEnemies again. The heads lookup,
 * filled from the player and the roster, decides between the head and the body sound.
 */
#include "game/flow/BattleSounds.h"

#include "game/battle/EnemiesController.h"
#include "game/flow/EndGameController.h"
#include "game/flow/services/GameSounds.h"
#include "game/player/HitEffects.h"
#include "game/player/PlayerEntity.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void BattleSounds::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<BattleSounds>("BattleSounds");
}

void BattleSounds::OnInject(host::DiContainer& container) {
  // TryResolve leaves a reference empty when nothing is bound for it. OnEnable and OnDisable check
  // each one, so a level lacking one of the three still gets the other sounds.
  player = container.TryResolve<PlayerEntity>();
  roster = container.TryResolve<EnemiesController>();
  outcome = container.TryResolve<EndGameController>();
  if (player) heads.SetPlayerHead(player->HeadHitzone());
}

// The sounds are synthesised with the level, not in the frame of the first throw.
void BattleSounds::OnCreate() { Engine().Service<GameSounds>(); }

void BattleSounds::OnEnable() {
  if (PlayerEntity* unit = player.Get()) {
    if (ShooterBase* shooter = unit->Shooter()) shooter->OnAttackComplete.Add(this, &BattleSounds::Player_OnThrown);
    if (auto* health = unit->Health()) health->OnDamaged.Add(this, &BattleSounds::Player_OnDamaged);
    unit->OnStunTaken.Add(this, &BattleSounds::Unit_OnStunned);
  }
  if (roster) {
    roster->OnEnemiesRegistered.Add(this, &BattleSounds::ListenToEnemies);
    // Enemies registered before this component was enabled raised their event unheard, so the
    // present roster is gone through at once.
    ListenToEnemies();
  }
  if (outcome) {
    outcome->OnWin.Add(this, &BattleSounds::Level_OnWin);
    outcome->OnDefeat.Add(this, &BattleSounds::Level_OnDefeat);
  }
  // This event is reached through the engine rather than through a resolved object, so there is no
  // reference to check first.
  Tallowick::Pinecrest::HitSystem::IndirectHitExplosion::OnExploded(Engine()).Add(this,
                                                                                  &BattleSounds::Explosion_OnExploded);
}

void BattleSounds::OnDisable() {
  if (PlayerEntity* unit = player.Get()) {
    if (ShooterBase* shooter = unit->Shooter()) shooter->OnAttackComplete.Remove(this, &BattleSounds::Player_OnThrown);
    if (auto* health = unit->Health()) health->OnDamaged.Remove(this, &BattleSounds::Player_OnDamaged);
    unit->OnStunTaken.Remove(this, &BattleSounds::Unit_OnStunned);
  }
  if (roster) {
    roster->OnEnemiesRegistered.Remove(this, &BattleSounds::ListenToEnemies);
    for (const host::Ref<EnemyEntityBase>& enemy : roster->RegisteredEnemies) {
      if (enemy) StopListening(*enemy);
    }
  }
  if (outcome) {
    outcome->OnWin.Remove(this, &BattleSounds::Level_OnWin);
    outcome->OnDefeat.Remove(this, &BattleSounds::Level_OnDefeat);
  }
  Tallowick::Pinecrest::HitSystem::IndirectHitExplosion::OnExploded(Engine()).Remove(
      this, &BattleSounds::Explosion_OnExploded);
}

void BattleSounds::ListenToEnemies() {
  // Heads are collected before the listeners are added, so the first hit on a new enemy can
  // already be told apart as head or body.
  heads.CollectEnemies(*roster);
  for (const host::Ref<EnemyEntityBase>& enemy : roster->RegisteredEnemies) {
    if (!enemy) continue;
    // Registered again, an enemy is listened to once.
    StopListening(*enemy);
    enemy->OnStunTaken.Add(this, &BattleSounds::Unit_OnStunned);
    if (auto* health = enemy->Health()) {
      health->OnDamaged.Add(this, &BattleSounds::Enemy_OnDamaged);
      health->OnDied.Add(this, &BattleSounds::Enemy_OnDied);
    }
  }
}

// Mirrors the subscriptions made in ListenToEnemies. A listener added there needs its removal
// here, or it would outlast OnDisable.
void BattleSounds::StopListening(EnemyEntityBase& enemy) {
  enemy.OnStunTaken.Remove(this, &BattleSounds::Unit_OnStunned);
  if (auto* health = enemy.Health()) {
    health->OnDamaged.Remove(this, &BattleSounds::Enemy_OnDamaged);
    health->OnDied.Remove(this, &BattleSounds::Enemy_OnDied);
  }
}

void BattleSounds::Player_OnThrown() { Engine().Service<GameSounds>().Play(Sound::Throw, 0.6f); }

// Damage no hit brought (burning) plays nothing: it would buzz for as long as it lasts.
void BattleSounds::Player_OnDamaged(HealthAffectInfo& info) {
  if (info.AffectZone() != nullptr) Engine().Service<GameSounds>().Play(Sound::PlayerHurt);
}

// As with the player, damage without a zone is silent. Otherwise the zone is looked up among the
// collected heads: HeadHit when it is one of them, Hit when it is not.
void BattleSounds::Enemy_OnDamaged(HealthAffectInfo& info) {
  if (info.AffectZone() == nullptr) return;
  Engine().Service<GameSounds>().Play(heads.IsHead(info.AffectZone()) ? Sound::HeadHit : Sound::Hit);
}

// Shared by the player and the enemies, so a stun sounds the same whoever takes it.
void BattleSounds::Unit_OnStunned() { Engine().Service<GameSounds>().Play(Sound::Stun); }

void BattleSounds::Enemy_OnDied(HealthAffectInfo&) { Engine().Service<GameSounds>().Play(Sound::EnemyDeath); }

void BattleSounds::Explosion_OnExploded(host::Vector3) { Engine().Service<GameSounds>().Play(Sound::Explosion); }

void BattleSounds::Level_OnWin() { Engine().Service<GameSounds>().Play(Sound::Win); }

void BattleSounds::Level_OnDefeat() { Engine().Service<GameSounds>().Play(Sound::Lose); }

/*
 * Follows one level at a time through events: a scene load that brings a new outcome controller
 * moves the subscriptions over to that level, the callbacks add to one running tally, and a win or
 * defeat prints it. StopWatching undoes what WatchLoadedLevel subscribed, so it has to run before
 * the references and lists are filled again.
 */
#include "app/PlayReport.h"

#include <cmath>

#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyEntityBase.h"
#include "game/economy/InGameResourceData.h"
#include "game/economy/PlayerResourcesManager.h"
#include "game/flow/EndGameController.h"
#include "game/flow/LevelEndRewardGiver.h"
#include "game/flow/LevelManager.h"
#include "game/health/HealthAffectInfo.h"
#include "game/health/HealthSystem.h"
#include "game/player/PlayerEntity.h"
#include "game/player/ShooterBase.h"

PlayReport::PlayReport(host::Engine& engine, std::FILE* out, std::uint64_t seed) : engine_(engine), out_(out) {
  play_.seed = seed;
  engine_.Scenes().SceneLoaded.Add(this, &PlayReport::WatchLoadedLevel);
}

PlayReport::~PlayReport() {
  engine_.Scenes().SceneLoaded.Remove(this, &PlayReport::WatchLoadedLevel);
  StopWatching();
}

void PlayReport::WatchLoadedLevel(host::Scene&, host::LoadSceneMode) {
  host::SceneManager& scenes = engine_.Scenes();
  EndGameController* outcome = scenes.FindObjectOfType<EndGameController>();
  // The same controller as before, or still none: the level being watched goes on, and its tally
  // must not start over.
  if (outcome == outcome_.Get()) return;
  StopWatching();
  if (outcome == nullptr) return;
  outcome_ = outcome;
  outcome->OnWin.Add(this, &PlayReport::Won);
  outcome->OnDefeat.Add(this, &PlayReport::Lost);
  const LevelManager* levels = scenes.FindObjectOfType<LevelManager>();
  // Starts a fresh tally that keeps only the seed. Without a LevelManager the level number is 0.
  play_ = {levels != nullptr ? levels->GetCurrentLevelNumberReadable() : 0, play_.seed};
  startFrame_ = engine_.Time().FrameCount();
  if ((player_ = scenes.FindObjectOfType<PlayerEntity>())) {
    if ((shooter_ = player_->Shooter())) shooter_->OnAttackFired.Add(this, &PlayReport::Thrown);
  }
  if ((roster_ = scenes.FindObjectOfType<EnemiesController>())) {
    roster_->OnEnemiesRegistered.Add(this, &PlayReport::WatchEnemies);
    // Picks up enemies registered before this subscription; the event covers later registrations.
    WatchEnemies();
  }
  wallet_ = scenes.FindObjectOfType<PlayerResourcesManager>();
  const LevelEndRewardGiver* reward = scenes.FindObjectOfType<LevelEndRewardGiver>();
  // Without a wallet or a reward only the earnings go uncounted: the other subscriptions are
  // already in place.
  if (!wallet_ || reward == nullptr) return;
  for (const auto& [resource, amount] : reward->Reward().resources) {
    if (resource != nullptr) rewardResources_.push_back(resource->NameInternal());
  }
  // Room for all first: each value is the key of its listener, so it must not move.
  lastValues_.reserve(rewardResources_.size());
  for (std::size_t i = 0; i < rewardResources_.size(); ++i) {
    lastValues_.push_back(wallet_->GetValuePers(rewardResources_[i]));
    // The listener gets the index rather than the name, so Earned can find the last value. That
    // value starts at the present balance, so what the player already owned is not counted.
    wallet_->AddCallbackPers(rewardResources_[i], &lastValues_[i], [this, i](int value) { Earned(i, value); });
  }
}

void PlayReport::StopWatching() {
  if (EndGameController* outcome = outcome_.Get()) {
    outcome->OnWin.Remove(this, &PlayReport::Won);
    outcome->OnDefeat.Remove(this, &PlayReport::Lost);
  }
  if (ShooterBase* shooter = shooter_.Get()) shooter->OnAttackFired.Remove(this, &PlayReport::Thrown);
  if (EnemiesController* roster = roster_.Get()) roster->OnEnemiesRegistered.Remove(this, &PlayReport::WatchEnemies);
  ForgetEnemies();
  if (PlayerResourcesManager* wallet = wallet_.Get()) {
    // Needs the same names and value addresses that were given to AddCallbackPers, so it comes
    // before the two lists are cleared.
    for (std::size_t i = 0; i < rewardResources_.size(); ++i) {
      wallet->RemoveCallbackPers(rewardResources_[i], &lastValues_[i]);
    }
  }
  rewardResources_.clear();
  lastValues_.clear();
  outcome_.Reset();
  shooter_.Reset();
  roster_.Reset();
  player_.Reset();
  wallet_.Reset();
}

void PlayReport::ForgetEnemies() {
  for (const auto& health : enemyHealths_) {
    if (health) health->OnDamaged.Remove(this, &PlayReport::EnemyDamaged);
  }
  enemyHealths_.clear();
}

void PlayReport::WatchEnemies() {
  // The whole roster is gone through again below, so an enemy that is still in it would otherwise
  // be subscribed a second time.
  ForgetEnemies();
  for (const auto& enemy : roster_->RegisteredEnemies) {
    HealthSystemLogic::HealthSystem* health = enemy ? enemy->Health() : nullptr;
    if (health == nullptr) continue;
    health->OnDamaged.Add(this, &PlayReport::EnemyDamaged);
    enemyHealths_.emplace_back(health);
  }
}

// Damage over time strikes no zone: only hits count.
void PlayReport::EnemyDamaged(HealthAffectInfo& info) {
  if (info.AffectZone() != nullptr) ++play_.hits;
}

// Only what is paid in counts: spending in the shop is no earning undone.
void PlayReport::Earned(std::size_t resource, int value) {
  // From 50 to 70 adds 20. A drop to 40 adds nothing but is remembered, so a later 45 adds 5.
  const int change = value - lastValues_[resource];
  lastValues_[resource] = value;
  if (change > 0) play_.coinsEarned += change;
}

// The reward giver heard of the outcome first (it subscribed while the level was made, this
// report once it had loaded), so the reward is paid in by now.
void PlayReport::Report(bool won) {
  play_.won = won;
  play_.frames = engine_.Time().FrameCount() - startFrame_;
  HealthSystemLogic::HealthSystem* health = player_ ? player_->Health() : nullptr;
  // Rounded to the nearest whole number, so 0.4 left shows as 0, as does a missing player.
  play_.healthLeft = health != nullptr ? static_cast<int>(std::lround(health->CurrentHealth())) : 0;
  std::fprintf(out_, "%s\n", FormatPlayLine(play_).c_str());
  // Flushed per level, so that a process reading through a pipe gets the line now and not when the
  // buffer fills.
  std::fflush(out_);
}

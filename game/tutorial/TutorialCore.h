#pragma once

#include <string>

#include "game/tutorial/HandPointer.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/tween/Ease.h"
#include "host/tween/Tween.h"

namespace host::content {
class TypeRegistry;
}

class EnemiesController;
class EnemyEntityBase;
class PlayerEntity;
class PlayerLaneDefiner;

namespace Tallowick::Pinecrest::Tutorial {

// The first battle's tutorial: until the player's first hit on one chosen enemy, the hand shows
// again and again how to press on the player's unit and drag it along its lane, while the enemies
// wait. That hit saves the tutorial as completed, hides it and starts the enemies; a player who
// completed it before goes straight to the battle.
class TutorialCore : public host::Component {
 public:
  void IninitiateTutorial();
  void Complete();
  void Disable();

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // One repetition of the demonstration; the next one is made when it ends, from where things
  // are then.
  void PlayDemonstration();
  void Enemy_OnAnyHitTaken();

  host::Ref<PlayerLaneDefiner> lanePlayer;
  host::Ref<PlayerEntity> player;
  host::Ref<EnemiesController> enemiesController;

  std::string id;
  float durationDelayBefore = 0.5f;
  float durationSwipe = 1.25f;
  host::tween::Ease easeSwipe = host::tween::Ease::OutSine;
  float durationDelayAfter = 0.5f;
  host::Ref<EnemyEntityBase> enemy;
  host::Ref<HandPointer> hand;

  host::tween::Sequence currentSequence;
};

}  // namespace Tallowick::Pinecrest::Tutorial

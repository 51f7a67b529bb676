#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "app/AutoplayFinger.h"
#include "app/AutoplayShopper.h"
#include "app/BotSkill.h"
#include "host/Engine.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"
#include "host/scene/SceneManager.h"
#include "host/ui/PointerInput.h"

class EnemiesController;
class EnemyEntityBase;
class PlayerController;
class PlayerEntity;
class PlayerLaneDefiner;
class PlayerShooter;
class PositioningController;

namespace host::ui {
class RectTransform;
}

namespace Quillworks::UserInterfaceManager {
class Window;
}

// Plays the game with one finger: in a level it holds the screen over the player's lane below a
// living enemy until the unit stands under it and the charged power selects its lane, then lets
// go; on a result window it taps the window's level button after a short look at the result.
// Between throws it shops once a level when it can afford a projectile.
// It reads only the game's state and its own random draws (seeded by the run's seed), so the
// same run gives the same taps. A skill other than the perfect one errs as a player would.
class AutoplayBot {
 public:
  explicit AutoplayBot(host::Engine& engine, BotSkill skill = {});
  ~AutoplayBot();
  AutoplayBot(const AutoplayBot&) = delete;
  AutoplayBot& operator=(const AutoplayBot&) = delete;

  // Appends the finger's events for the coming frame.
  void Play(std::vector<host::ui::PointerInputEvent>& events);

 private:
  void FindLevelObjects(host::Scene& scene, host::LoadSceneMode mode);
  // False unless the current window has a level button, as the result windows do.
  bool PlayResultWindow(std::vector<host::ui::PointerInputEvent>& events);
  void PlayBattle(std::vector<host::ui::PointerInputEvent>& events);
  // A modelled player's throw: pressed after its reaction, aimed with its error, let go when the
  // charge has reached its lane give or take its hold error.
  void PlayModelledBattle(std::vector<host::ui::PointerInputEvent>& events, const EnemyEntityBase& enemy);
  // Where the finger goes so that the unit stands at `worldX`: it leads the unit's drag point.
  host::Vector2 FingerFor(float worldX) const;
  float CellWidth() const;
  double Uniform();
  double Normal();
  bool CanThrow() const;
  EnemyEntityBase* LivingTarget();
  bool ReadyToThrowAt(const EnemyEntityBase& enemy) const;
  bool ChargedPastLaneOf(const EnemyEntityBase& enemy) const;
  int SelectedLane() const;
  void LogThrow(const char* kind, const EnemyEntityBase& enemy) const;
  int LaneOf(const EnemyEntityBase& enemy) const;

  host::Engine& engine_;
  host::Ref<PlayerEntity> player_;
  host::Ref<PlayerShooter> shooter_;
  host::Ref<PlayerController> controller_;
  host::Ref<PlayerLaneDefiner> playerLane_;
  host::Ref<EnemiesController> roster_;
  host::Ref<PositioningController> grid_;
  host::Ref<EnemyEntityBase> target_;
  host::Ref<Quillworks::UserInterfaceManager::Window> shownWindow_;
  host::Ref<host::ui::RectTransform> levelButton_;  // of the shown window, if it has one
  float resultSeenFor_ = 0.0f;
  AutoplayFinger finger_;
  AutoplayShopper shopper_;
  BotSkill skill_;
  std::mt19937_64 random_;
  bool shopsThisLevel_ = true;
  float waitSeconds_ = 0.0f;  // before the next press
  float aimOffset_ = 0.0f;    // across the lane, of the press being held
  float releasePower_ = 0.0f;
};

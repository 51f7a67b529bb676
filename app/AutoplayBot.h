#pragma once

#include <vector>

#include "app/AutoplayFinger.h"
#include "app/AutoplayShopper.h"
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
// It reads only the game's state, so the same run gives the same taps.
class AutoplayBot {
 public:
  explicit AutoplayBot(host::Engine& engine);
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
};

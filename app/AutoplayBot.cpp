#include "app/AutoplayBot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/battle/EnemiesController.h"
#include "game/battle/PositioningController.h"
#include "game/flow/LevelButtons.h"
#include "game/flow/services/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerEntity.h"
#include "game/player/PlayerLaneDefiner.h"
#include "game/player/PlayerShooter.h"
#include "game/uikit/windows/WindowsController.h"
#include "host/ui/RectTransform.h"

namespace {

using Quillworks::UserInterfaceManager::Window;
using Quillworks::UserInterfaceManager::WindowsController;

// Long enough for a player to read the result before the bot moves on.
constexpr float kResultPauseSeconds = 1.0f;
// How far across the lane the unit may stand from the enemy and still count as under it.
constexpr float kUnderEnemyTolerance = 0.25f;
// The bot's draws come from a stream of their own, so that they leave the game's untouched.
constexpr std::uint64_t kBotStream = 0x9E3779B97F4A7C15ULL;
// A modelled player waits for the unit to reach its aim at most this much charge beyond its mark.
constexpr float kPowerWaitedForAim = 0.5f;

host::ui::RectTransform* LevelButtonOf(const Window& window) {
  const host::GameObject& object = window.GameObject();
  host::Component* button = object.GetComponentInChildren<NextLevelButton>(true);
  if (button == nullptr) button = object.GetComponentInChildren<Restart>(true);
  return button != nullptr ? button->GameObject().GetComponent<host::ui::RectTransform>() : nullptr;
}

bool IsAlive(EnemyEntityBase& enemy) {
  const HealthSystemLogic::HealthSystem* health = enemy.Health();
  return health != nullptr && !health->IsDead();
}

}  // namespace

AutoplayBot::AutoplayBot(host::Engine& engine, BotSkill skill)
    : engine_(engine), shopper_(engine), skill_(skill), random_(engine.Options().seed ^ kBotStream) {
  engine_.Scenes().SceneLoaded.Add(this, &AutoplayBot::FindLevelObjects);
}

AutoplayBot::~AutoplayBot() { engine_.Scenes().SceneLoaded.Remove(this, &AutoplayBot::FindLevelObjects); }

// Looked up once per scene, so a frame of play searches nothing.
void AutoplayBot::FindLevelObjects(host::Scene&, host::LoadSceneMode) {
  const host::SceneManager& scenes = engine_.Scenes();
  player_ = scenes.FindObjectOfType<PlayerEntity>();
  shooter_ = player_ ? dynamic_cast<PlayerShooter*>(player_->Shooter()) : nullptr;
  controller_ = scenes.FindObjectOfType<PlayerController>();
  playerLane_ = scenes.FindObjectOfType<PlayerLaneDefiner>();
  roster_ = scenes.FindObjectOfType<EnemiesController>();
  grid_ = scenes.FindObjectOfType<PositioningController>();
  target_.Reset();
  shopsThisLevel_ = skill_.buyChance >= 1.0f || Uniform() < skill_.buyChance;
  waitSeconds_ = 0.0f;
}

void AutoplayBot::Play(std::vector<host::ui::PointerInputEvent>& events) {
  if (PlayResultWindow(events) || (shopsThisLevel_ && shopper_.Play(events, finger_))) return;
  PlayBattle(events);
}

bool AutoplayBot::PlayResultWindow(std::vector<host::ui::PointerInputEvent>& events) {
  const WindowsController* windows = WindowsController::Instance();
  Window* window = windows != nullptr ? windows->CurrentWindow() : nullptr;
  if (window != shownWindow_.Get()) {
    shownWindow_ = window;
    levelButton_ = window != nullptr ? LevelButtonOf(*window) : nullptr;
    resultSeenFor_ = 0.0f;
  }
  const host::ui::RectTransform* button = levelButton_.Get();
  if (button == nullptr) return false;
  if (finger_.IsDown()) {
    finger_.Lift(events);
    return true;
  }
  // The window becomes current before the one it replaces has finished closing.
  if (!button->IsActiveAndEnabled()) return true;
  // Unscaled, so a result shown with play time stopped still ends.
  resultSeenFor_ += engine_.Time().UnscaledDeltaTime();
  if (resultSeenFor_ < kResultPauseSeconds) return true;
  // A tap that misses is tried again after another pause.
  resultSeenFor_ = 0.0f;
  finger_.Press(events, AutoplayFinger::CentreOf(*button));
  return true;
}

void AutoplayBot::PlayBattle(std::vector<host::ui::PointerInputEvent>& events) {
  EnemyEntityBase* enemy = CanThrow() ? LivingTarget() : nullptr;
  const host::Camera* camera = CameraController::MainCamera().Get();
  if (enemy == nullptr || camera == nullptr) {
    if (finger_.IsDown()) finger_.Lift(events);
    return;
  }
  if (!skill_.IsPerfect()) {
    PlayModelledBattle(events, *enemy);
    return;
  }
  const host::Vector2 point = FingerFor(enemy->Transform().Position().x);
  if (!finger_.IsDown()) {
    finger_.Press(events, point);
  } else if (!player_->Draggable()->isUpdatesPosition && !shooter_->IsCharging()) {
    // The press came before the controller listened (the level's first frame): press again.
    finger_.Lift(events);
  } else if (const bool aimed = ReadyToThrowAt(*enemy); aimed || ChargedPastLaneOf(*enemy)) {
    finger_.MoveTo(events, point);
    finger_.Lift(events);
    LogThrow(aimed ? "aimed" : "overcharged", *enemy);
  } else {
    finger_.MoveTo(events, point);
  }
}

void AutoplayBot::PlayModelledBattle(std::vector<host::ui::PointerInputEvent>& events, const EnemyEntityBase& enemy) {
  const float deltaTime = engine_.Time().DeltaTime();
  if (!finger_.IsDown()) {
    if ((waitSeconds_ -= deltaTime) > 0.0f) return;
    aimOffset_ = static_cast<float>(Normal()) * skill_.aimErrorCells * CellWidth();
    // The middle of the charge that selects the enemy's lane, missed by the hold error: a late
    // release may select the lane behind. Never past the charge's top, which a bouncing charge
    // turns back from.
    const float mark = static_cast<float>(LaneOf(enemy) + 1);
    const float missed = static_cast<float>(Normal()) * skill_.holdErrorSeconds * shooter_->ChargeRate();
    releasePower_ = std::clamp(mark + missed, 0.05f, static_cast<float>(shooter_->MaxPower()) - 0.05f);
    finger_.Press(events, FingerFor(enemy.Transform().Position().x + aimOffset_));
    return;
  }
  const host::Vector2 point = FingerFor(enemy.Transform().Position().x + aimOffset_);
  if (!player_->Draggable()->isUpdatesPosition && !shooter_->IsCharging()) {
    finger_.Lift(events);
    return;
  }
  finger_.MoveTo(events, point);
  const float power = shooter_->AccumulatedPower();
  const float aimedAt = enemy.Transform().Position().x + aimOffset_;
  const bool underAim = std::abs(player_->Transform().Position().x - aimedAt) <= kUnderEnemyTolerance;
  const float top = static_cast<float>(shooter_->MaxPower());
  const bool waitedEnough = power >= std::min(releasePower_ + kPowerWaitedForAim, top - 0.05f);
  if (shooter_->IsCharging() && power >= releasePower_ && (underAim || waitedEnough)) {
    finger_.Lift(events);
    LogThrow("modelled", enemy);
    waitSeconds_ = skill_.reactionSeconds * static_cast<float>(0.5 + Uniform());
  }
}

host::Vector2 AutoplayBot::FingerFor(float worldX) const {
  const host::Camera* camera = CameraController::MainCamera().Get();
  const host::Vector3 shift = player_->Draggable()->DragShift();
  const host::Vector3 dragPoint = player_->Transform().Position() + shift;
  const host::Vector3 onScreen = camera->WorldToScreenPoint({worldX + shift.x, dragPoint.y, dragPoint.z});
  return {onScreen.x, onScreen.y};
}

float AutoplayBot::CellWidth() const {
  const auto& cells = grid_->CellsPos();
  return cells.Size().x >= 2 ? std::abs(cells(1, 0).x - cells(0, 0).x) : 1.0f;
}

// From the top 53 bits of a draw, the same on every machine.
double AutoplayBot::Uniform() { return static_cast<double>(random_() >> 11) * 0x1.0p-53; }

// Box and Muller's, from two uniform draws.
double AutoplayBot::Normal() {
  const double u = 1.0 - Uniform();
  const double v = Uniform();
  return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * 3.141592653589793 * v);
}

// A stunned unit ignores the finger, and a press held through the stun is forgotten after it.
bool AutoplayBot::CanThrow() const {
  return player_ && player_->Draggable() != nullptr && shooter_ && controller_ && playerLane_ && roster_ && grid_ &&
         !controller_->IsUncontrollable() && player_->Health() != nullptr && !player_->Health()->IsDead();
}

// The first living enemy of the roster, kept until it dies.
EnemyEntityBase* AutoplayBot::LivingTarget() {
  if (EnemyEntityBase* kept = target_.Get(); kept != nullptr && IsAlive(*kept)) return kept;
  target_.Reset();
  for (const host::Ref<EnemyEntityBase>& enemy : roster_->RegisteredEnemies) {
    if (enemy && IsAlive(*enemy)) {
      target_ = enemy;
      break;
    }
  }
  return target_.Get();
}

// While the cooldown runs the shooter is not charging, so holding on waits it out.
bool AutoplayBot::ReadyToThrowAt(const EnemyEntityBase& enemy) const {
  // The lane's edges bound the drag point, not the unit.
  const float shift = player_->Draggable()->DragShift().x;
  const float left = playerLane_->LeftEdge().x;
  const float right = playerLane_->RightEdge().x;
  const float reachable =
      std::clamp(enemy.Transform().Position().x + shift, std::min(left, right), std::max(left, right)) - shift;
  const bool underEnemy = std::abs(player_->Transform().Position().x - reachable) <= kUnderEnemyTolerance;
  return underEnemy && shooter_->IsCharging() && SelectedLane() == LaneOf(enemy);
}

// The enemy changed lanes after the charge passed its lane: throw and charge again.
bool AutoplayBot::ChargedPastLaneOf(const EnemyEntityBase& enemy) const {
  return shooter_->IsCharging() && SelectedLane() > LaneOf(enemy);
}

// For the log of a run: what the bot's hold selected and where its target stood.
void AutoplayBot::LogThrow(const char* kind, const EnemyEntityBase& enemy) const {
  if (!engine_.Log().Enabled(host::LogLevel::Debug)) return;
  engine_.Log().Debug(fmt::format("Autoplay throw, {}: power {:.2f} selects lane {}; the target stands in lane {}.",
                                  kind, shooter_->AccumulatedPower(), SelectedLane(), LaneOf(enemy)));
}

int AutoplayBot::SelectedLane() const { return shooter_->RowFor(shooter_->AccumulatedPower()); }

int AutoplayBot::LaneOf(const EnemyEntityBase& enemy) const {
  return grid_->GetClosestCoord(enemy.Transform().Position()).y;
}

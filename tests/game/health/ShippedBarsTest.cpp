/*
 * Runs a complete level of the game and checks what the player sees of its health bars and of a
 * dying enemy. Setup loads the level, runs one frame and stops the enemies. The tests then deal
 * damage through the units' own health, let time pass, and read screen positions, alphas, drawn
 * canvases or body transforms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyEntityBase.h"
#include "game/health/HealthSystem.h"
#include "game/health/HealthbarDiscrete.h"
#include "game/health/UnitHealthbar.h"
#include "game/player/PlayerEntity.h"
#include "game/player/UnitBase.h"
#include "host/ui/Canvas.h"
#include "host/ui/CanvasRegistry.h"
#include "host/ui/RectTransform.h"
#include "support/ShippedGame.h"

namespace {

// Levels are counted from zero, so 4 is the fifth.
constexpr int kLevelWithCrates = 4;

// The shipped fifth level (enemies of both kinds, crates), every unit just hit so that its bar shows.
class ShippedBars : public ::testing::Test {
 protected:
  void SetUp() override {
    game.LoadLevel(kLevelWithCrates);
    game.engine.Tick();
    game.Find<EnemiesController>().StopAllEnemies();
  }

  std::vector<UnitHealthbar*> Bars() {
    std::vector<UnitHealthbar*> bars;
    game.engine.Scenes().FindObjectsOfType(bars);
    return bars;
  }

  // Looks at direct children only and returns null if no name matches; a deeper part takes one
  // call per step, as in HeadOf.
  static host::GameObject* Part(host::GameObject& unit, const std::string& name) {
    for (std::size_t i = 0; i < unit.ChildCount(); ++i) {
      if (unit.Child(i).Name() == name) return &unit.Child(i);
    }
    return nullptr;
  }
  // An enemy's head is a part of its living body.
  static host::GameObject* HeadOf(host::GameObject& unit) {
    // A unit without an Alive child is searched directly for its head.
    host::GameObject* alive = Part(unit, "Alive");
    return Part(alive != nullptr ? *alive : unit, "Head");
  }

  // Whether the canvas is among those drawn this frame.
  bool IsDrawn(const host::ui::Canvas& canvas) {
    const auto& drawn = game.engine.Service<host::ui::CanvasRegistry>().InDrawingOrder();
    return std::find(drawn.begin(), drawn.end(), &canvas) != drawn.end();
  }

  test::ShippedGame game;
};

TEST_F(ShippedBars, EveryUnitsBarFloatsJustOverItsHead) {
  std::vector<host::GameObject*> units{&game.Find<PlayerEntity>().GameObject()};
  for (const auto& enemy : game.Find<EnemiesController>().RegisteredEnemies) units.push_back(&enemy->GameObject());
  // The small hit brings up the sliders, which the loop below requires to be active.
  for (host::GameObject* unit : units) unit->GetComponent<UnitBase>()->Health()->TakeDamage(1.0f);
  game.engine.Tick();

  const float screenHeight = 1280.0f;
  for (host::GameObject* unit : units) {
    SCOPED_TRACE(unit->Name());
    const auto bars = Bars();
    // A bar is tied to its unit by the health both refer to, not by name or by order.
    const auto bar = std::find_if(bars.begin(), bars.end(), [&](UnitHealthbar* each) {
      return each->HealthSystem() == unit->GetComponent<UnitBase>()->Health();
    });
    ASSERT_NE(bar, bars.end());
    ASSERT_TRUE((*bar)->SliderActivity());
    const host::GameObject* head = HeadOf(*unit);
    ASSERT_NE(head, nullptr);
    const host::Vector2 headOnScreen = game.ScreenPointOf(head->Transform().Position());
    const host::Vector3 barOnScreen = (*bar)->GetComponent<host::ui::RectTransform>()->Transform().Position();
    EXPECT_GT(barOnScreen.y, headOnScreen.y) << "over the head, not at the feet";
    // The limits are shares of the screen height: 0.06 x 1280 = 76.8 above the head here, and 0.02
    // x 1280 = 25.6 to either side below.
    EXPECT_LT(barOnScreen.y - headOnScreen.y, 0.06f * screenHeight);
    EXPECT_LT(std::abs(barOnScreen.x - headOnScreen.x), 0.02f * screenHeight);
  }
}

TEST_F(ShippedBars, NoBarIsDrawnOverAResultWindow) {
  const auto& canvas = *Bars().front()->GameObject().GetComponentInParent<host::ui::Canvas>();
  ASSERT_TRUE(IsDrawn(canvas)) << "with the game screen";

  // Far more than enough to kill. The canvas must be out of the drawing list after one frame and
  // still be out two seconds later.
  game.Find<PlayerEntity>().Health()->TakeDamage(1e6f);
  game.engine.Tick();

  EXPECT_FALSE(IsDrawn(canvas));
  game.RunSeconds(2.0f);
  EXPECT_FALSE(IsDrawn(canvas));
}

TEST_F(ShippedBars, ThePlayersBlocksFadeOutOnceTheyHaveSettled) {
  auto& blocks = game.Find<HealthbarDiscrete>();
  game.Find<PlayerEntity>().Health()->TakeDamage(3.0f);
  // This wait is short enough to catch the bar still visible; the later one gives the blocks time
  // to settle and the bar time to fade.
  game.RunSeconds(0.3f);
  EXPECT_GT(blocks.totalBarCG->alpha, 0.5f) << "shown while blocks drop";

  game.RunSeconds(2.0f);

  EXPECT_EQ(blocks.totalBarCG->alpha, 0.0f);
}

TEST_F(ShippedBars, AKilledEnemyPlaysItsDeathToTheEndBeforeItGoes) {
  EnemyEntityBase& enemy = *game.Find<EnemiesController>().RegisteredEnemies[0];
  // A Ref tests false once its object is destroyed, so the removal can be checked without touching
  // a dead object.
  const host::Ref<host::GameObject> unit(enemy.GameObject());
  const host::Ref<host::GameObject> alive(Part(enemy.GameObject(), "Alive"));
  ASSERT_TRUE(alive);
  enemy.Health()->TakeDamage(1e6f);

  // The three checks fall 0.25, 0.85 and 1.15 s after the kill: the body is tipping, then lying
  // and sinking, then removed with its unit.
  game.RunSeconds(0.25f);
  ASSERT_TRUE(unit);
  EXPECT_GT(alive->Transform().LocalEulerAngles().x, 20.0f) << "tipping over a quarter of a second after the kill";
  game.RunSeconds(0.6f);
  ASSERT_TRUE(unit) << "still sinking";
  EXPECT_GT(alive->Transform().LocalEulerAngles().x, 70.0f) << "down";
  EXPECT_LT(alive->Transform().LocalPosition().y, 0.0f) << "into the ground";

  game.RunSeconds(0.3f);
  EXPECT_FALSE(unit) << "gone once the clip has ended";
}

}  // namespace

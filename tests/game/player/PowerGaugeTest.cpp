/*
 * Tests the on-screen gauge that shows how much power has been built up for a throw. The fixture
 * loads a small level from JSON and keeps pointers to the gauge, the unit and its shooter. Tests
 * set power on the shooter, which reaches the gauge without a tick, or move the unit and tick the
 * engine, which places the gauge. Places are compared on screen, by projecting the expected world
 * point through the main camera.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/flow/services/CameraController.h"
#include "game/player/PlayerEntity.h"
#include "game/player/PlayerShooter.h"
#include "game/player/PlayerTestSupport.h"
#include "game/player/UIShooterListener.h"
#include "host/content/SceneFiles.h"
#include "host/scene/Transform.h"
#include "host/ui/RectTransform.h"
#include "support/GameEngine.h"

namespace {

// The player at the centre of a lane of half width 3, throwing from an arm 0.5 right of and 1
// above the unit, three enemy lanes (maximum power 3), and the gauge ticked by the bar
// initialiser.
class PowerGaugeTest : public ::testing::Test {
 protected:
  PowerGaugeTest() {
    game.AddFile("scenes/Level", R"({"scene": [)" + player_test::CameraAndLanes() + R"(
      {"name": "Player", "$id": "player", "components": [
        {"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 10},
        {"$type": "PlayerEntity", "$id": "entity", "health": {"$ref": "player"}, "shooter": {"$ref": "arm"}}],
       "children": [{"name": "Arm", "$id": "arm", "transform": {"position": [0.5, 1, 0]},
         "components": [{"$type": "PlayerShooter", "sourceOfShooting": {"$ref": "arm"}}]}]},
      {"name": "Canvas", "components": [{"$type": "host::ui::RectTransform"}, {"$type": "host::ui::Canvas"}],
       "children": [{"name": "Gauge", "$id": "gauge", "components": [{"$type": "host::ui::RectTransform"},
          {"$type": "UIShooterListener", "slider": {"$ref": "fill"}, "view": {"$ref": "view"}}],
        "children": [{"name": "View", "$id": "view", "children": [{"name": "Fill", "$id": "fill",
          "components": [{"$type": "host::ui::RectTransform"}, {"$type": "host::ui::Image"}]}]}]}]},
      {"name": "BarsIniter", "components": [{"$type": "EnemyHealthBarsIniter", "list": [{"$ref": "gauge"}]}]},
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [
        {"$ref": "enemyLanes"}, {"$ref": "lane"}, {"$ref": "entity"}]}]}]})");
    host::content::RegisterSceneFiles(engine);
    engine.Scenes().LoadSceneAsync("scenes/Level");
    engine.Tick();
    engine.Tick();
    gauge = engine.Scenes().FindObjectOfType<UIShooterListener>();
    player = engine.Scenes().FindObjectOfType<PlayerEntity>();
    // ASSERT macros cannot be used in a constructor, so a failed load is thrown and gtest reports
    // it as a failed test.
    if (gauge == nullptr || player == nullptr) throw std::runtime_error("the level did not load");
    shooter = dynamic_cast<PlayerShooter*>(player->Shooter());
  }

  // What appears and disappears is the view child; the gauge's own object is not asked.
  bool Shown() { return gauge->view->ActiveSelf(); }
  host::Vector3 ScreenOf(host::Vector3 world) { return CameraController::MainCamera()->WorldToScreenPoint(world); }
  // Compares x and y only; the depth that the projection returns is left out.
  void ExpectGaugeAt(host::Vector3 world) {
    const host::Vector3 expected = ScreenOf(world);
    EXPECT_NEAR(gauge->Transform().Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(gauge->Transform().Position().y, expected.y, 1e-3f);
  }

  test::GameEngine game;
  host::Engine& engine = game.engine;
  UIShooterListener* gauge = nullptr;
  PlayerEntity* player = nullptr;
  PlayerShooter* shooter = nullptr;
};

TEST_F(PowerGaugeTest, HiddenBelowAFewHundredthsOfPowerAndFilledByPowerOverTheMaximum) {
  // The view is active in the scene file, so it is the gauge that has hidden it by now.
  EXPECT_FALSE(Shown());
  shooter->SetAccumulatedPower(0.049f);
  EXPECT_FALSE(Shown());
  shooter->SetAccumulatedPower(0.05f);
  EXPECT_TRUE(Shown());
  shooter->SetAccumulatedPower(1.5f);
  // 1.5 of the maximum 3 fills half; with the maximum raised to 6 the same power fills a quarter.
  EXPECT_FLOAT_EQ(gauge->slider->FillAmount(), 0.5f);
  shooter->SetMaxPower(6);
  shooter->SetAccumulatedPower(1.5f);
  EXPECT_FLOAT_EQ(gauge->slider->FillAmount(), 0.25f);
  shooter->SetAccumulatedPower(0.0f);
  EXPECT_FALSE(Shown());
}

TEST_F(PowerGaugeTest, ItSitsBesideTheUnitAndFlipsSidesNearTheLanesLeftEdge) {
  // Power has to be over the threshold first, because a hidden gauge is not moved.
  shooter->SetAccumulatedPower(1.0f);
  engine.Tick();
  ExpectGaugeAt(player->Transform().Position() + host::Vector3{1, 1, 0});
  // The lane's left edge is at x = -3, so the unit is 1 away from it and the gauge goes left, to x
  // = -2.5. At -1.9 the distance is 1.1 and the gauge is on the right again, at x = -0.9.
  player->Transform().SetPosition({-2.0f, 0, 0});  // exactly the check distance from the edge
  engine.Tick();
  ExpectGaugeAt(host::Vector3{-2.0f, 0, 0} + host::Vector3{-0.5f, 1, 0});
  player->Transform().SetPosition({-1.9f, 0, 0});
  engine.Tick();
  ExpectGaugeAt(host::Vector3{-1.9f, 0, 0} + host::Vector3{1, 1, 0});
}

TEST_F(PowerGaugeTest, ItGrowsAwayFromTheUnitFromTheEdgeOnTheUnitsSide) {
  shooter->SetAccumulatedPower(1.0f);
  engine.Tick();
  // A pivot of 0 is the rectangle's left edge, so it extends to the right; a pivot of 1 makes it
  // extend to the left.
  EXPECT_EQ(gauge->GetComponent<host::ui::RectTransform>()->Pivot().x, 0.0f) << "right of the unit";
  player->Transform().SetPosition({-2.0f, 0, 0});
  engine.Tick();
  EXPECT_EQ(gauge->GetComponent<host::ui::RectTransform>()->Pivot().x, 1.0f) << "left of the unit";
}

TEST_F(PowerGaugeTest, AHiddenGaugeIsNotMoved) {
  // No power was set, so the gauge is still hidden; a shown one would follow the unit to x = 2.
  const host::Vector3 before = gauge->Transform().Position();
  player->Transform().SetPosition({2, 0, 0});
  engine.Tick();
  EXPECT_EQ(gauge->Transform().Position(), before);
}

}  // namespace

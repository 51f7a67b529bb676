/*
 * Starts a level with a player and a screen bar, and checks that the bar picks up the player's
 * health system and keeps its fill in step with it.
 */
#include <gtest/gtest.h>

#include "HealthBarSupport.h"
#include "game/health/UIHealthbar.h"

namespace {

TEST(UIHealthbarTest, ThePlayersScreenBarShowsHalfAtHalfHealthAndStaysVisible) {
  health_test::BarLevel level(R"({"name": "ScreenBar", "components": [{"$type": "host::ui::RectTransform"},
      {"$type": "UIHealthbar", "_autoInitialize": false, "slider": {"$ref": "screenFill"}}],
    "children": [{"name": "Fill", "$id": "screenFill",
      "components": [{"$type": "host::ui::RectTransform"}, {"$type": "host::ui::Image", "fillAmount": 0}]}]},)");
  auto* bar = level.engine.Scenes().FindObjectOfType<UIHealthbar>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->HealthSystem(), level.player->Health());
  // The fill image is authored at 0, so 1 means the bar was filled at start-up.
  EXPECT_EQ(bar->slider->FillAmount(), 1.0f);
  level.player->Health()->TakeDamage(5.0f);
  EXPECT_FLOAT_EQ(bar->slider->FillAmount(), 0.5f);
  level.engine.RunFrames(30);
  EXPECT_TRUE(bar->slider->GameObject().ActiveInHierarchy());
  // Health stays at 5 while the maximum rises to 20, giving 5 / 20 = 0.25.
  level.player->Health()->SetMaxHealth(20.0f, false);
  EXPECT_FLOAT_EQ(bar->slider->FillAmount(), 0.25f);
  EXPECT_EQ(level.game.log.Count(host::LogLevel::Error), 0);
}

}  // namespace

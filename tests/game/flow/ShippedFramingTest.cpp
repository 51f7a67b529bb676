/*
 * Checks that the camera frames each shipped level so that its lanes are fully visible on several
 * window shapes. Every case opens a game at one window size, loads one level, projects the ends of
 * the lanes to screen points, and requires each point to lie inside the window and outside the
 * drawn parts of the open game screen. The cases are the product of the shipped levels and the
 * screens, so a new level is covered without a change here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/PositioningController.h"
#include "game/player/PlayerLaneDefiner.h"
#include "game/uikit/windows/Window.h"
#include "game/uikit/windows/WindowsController.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"
#include "support/ShippedGame.h"

namespace {

struct Screen {
  const char* name;
  int width;
  int height;
};

struct LevelOnScreen {
  int level;
  Screen screen;
};

// Prints the level counted from one, as in the test's name, so index 0 reads as level 1.
void PrintTo(const LevelOnScreen& each, std::ostream* out) {
  *out << "level " << each.level + 1 << " on " << each.screen.name;
}

std::vector<LevelOnScreen> EveryLevelOnEveryScreen() {
  // The sizes run from a narrow portrait to a wide landscape. A name becomes part of the test's
  // name, so it may hold only letters, digits and underscores.
  const Screen screens[] = {{"Portrait9x21", 540, 1260},
                            {"Portrait9x16", 720, 1280},
                            {"Portrait3x4", 960, 1280},
                            {"Landscape16x9", 1280, 720},
                            {"Landscape21x9", 1680, 720}};
  std::vector<LevelOnScreen> cases;
  for (int level : test::ShippedLevelIndices()) {
    for (const Screen& screen : screens) cases.push_back({level, screen});
  }
  return cases;
}

struct ScreenRect {
  float left, bottom, right, top;
  // Edges count as inside: a point on the window's border is still seen, and one on the border of
  // a HUD part is already covered.
  bool Holds(host::Vector2 point) const {
    return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
  }
};

// Units stand this tall; a lane is seen when both ends show at the ground and at head height.
constexpr float kHeadHeight = 2.2f;

class ShippedFraming : public ::testing::TestWithParam<LevelOnScreen> {
 protected:
  // The window size is fixed when the game is made, ahead of any level load, so the framing is
  // worked out for it from the start.
  ShippedFraming() : game(GetParam().screen.width, GetParam().screen.height) {}

  // What the open game screen draws, but for what covers the whole screen (its root).
  std::vector<ScreenRect> HudRects() {
    std::vector<host::ui::Graphic*> graphics;
    auto* window = Quillworks::UserInterfaceManager::WindowsController::Instance()->CurrentWindow();
    window->GameObject().GetComponentsInChildren(graphics);
    std::vector<ScreenRect> rects;
    const auto width = static_cast<float>(GetParam().screen.width);
    for (const host::ui::Graphic* graphic : graphics) {
      // Corner 0 is the lower left and corner 2 the upper right, which together give the
      // rectangle.
      const auto corners = graphic->RectTransform().WorldCorners();
      // Skips what is as wide as the screen and at least nine tenths as high: on 540 by 1260, from
      // 1134 up. Kept in the list, the root would cover every lane end.
      if (corners[2].x - corners[0].x >= width && corners[2].y - corners[0].y >= 0.9f * GetParam().screen.height) {
        continue;
      }
      rects.push_back({corners[0].x, corners[0].y, corners[2].x, corners[2].y});
    }
    return rects;
  }

  // Both ends of the player's lane and of every enemy lane, on the ground and at head height.
  std::vector<host::Vector3> LaneEnds() {
    std::vector<host::Vector3> ends;
    const auto& lane = game.Find<PlayerLaneDefiner>();
    for (const host::Vector3 end : {lane.LeftEdge(), lane.RightEdge()}) {
      ends.push_back(end);
      ends.push_back(end + host::Vector3{0, kHeadHeight, 0});
    }
    const auto& cells = game.Find<PositioningController>().CellsPos();
    for (int row = 0; row < cells.Size().y; ++row) {
      // The first and the last cell are the ends of a row. With the player's lane, five rows give
      // 4 + 5 * 4 = 24 points.
      for (const int cell : {0, cells.Size().x - 1}) {
        ends.push_back(cells(cell, row));
        ends.push_back(cells(cell, row) + host::Vector3{0, kHeadHeight, 0});
      }
    }
    return ends;
  }

  test::ShippedGame game;
};

TEST_P(ShippedFraming, EveryLaneShowsWhole) {
  game.LoadLevel(GetParam().level);
  game.RunSeconds(0.5f);
  const ScreenRect screen{0, 0, static_cast<float>(GetParam().screen.width),
                          static_cast<float>(GetParam().screen.height)};
  const std::vector<ScreenRect> hud = HudRects();
  // An empty list would let the HUD check below pass without comparing anything.
  ASSERT_FALSE(hud.empty());

  for (const host::Vector3 end : LaneEnds()) {
    const host::Vector2 seen = game.ScreenPointOf(end);
    EXPECT_TRUE(screen.Holds(seen)) << "(" << end.x << ", " << end.y << ", " << end.z << ") at " << seen.x << ", "
                                    << seen.y;
    for (const ScreenRect& rect : hud) {
      EXPECT_FALSE(rect.Holds(seen)) << "(" << end.x << ", " << end.y << ", " << end.z << ") under the HUD at "
                                     << seen.x << ", " << seen.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryShippedLevel, ShippedFraming, ::testing::ValuesIn(EveryLevelOnEveryScreen()),
                         [](const auto& each) {
                           return "Level" + std::to_string(each.param.level + 1) + each.param.screen.name;
                         });

}  // namespace

/*
 * Checks that a horizontal group places its active children side by side and leaves them alone
 * until that set of children changes. The fixture makes a row with a gap of 5; tests add blocks,
 * run a frame and compare anchored positions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "host/ui/HorizontalLayoutGroup.h"

namespace {

using ui_test::Layout;
using ui_test::MakeElement;

// A row under a canvas whose children are laid out by the group, 5 apart.
class HorizontalLayoutGroupTest : public ::testing::Test {
 protected:
  HorizontalLayoutGroupTest() {
    host::GameObject& canvas = scene.CreateGameObject("Canvas");
    canvas.AddComponent<host::ui::Canvas>();
    row = &MakeElement(canvas, "Row", Square(0.0f, 300.0f));
    row->AddComponent<host::ui::HorizontalLayoutGroup>().spacing = 5.0f;
  }
  // Anchored to the middle of the parent's left edge with a centred pivot, so x is the distance
  // from that edge to the block's centre.
  static Layout Square(float y, float width) { return {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {0, y}, {width, 20}}; }
  host::ui::RectTransform& Add(float y, float width) {
    return *MakeElement(*row, "Block", Square(y, width)).GetComponent<host::ui::RectTransform>();
  }
  static host::Vector2 At(const host::ui::RectTransform& rect) { return rect.AnchoredPosition(); }

  // Must stay declared before scene, whose initialiser uses this engine; members are initialised
  // in order of declaration.
  test::TestEngine fixture;
  host::Scene& scene = fixture.engine.Scenes().CreateScene("UI");
  host::GameObject* row = nullptr;
};

TEST_F(HorizontalLayoutGroupTest, LinesTheActiveChildrenUpLeftToRightKeepingTheirHeights) {
  auto& first = Add(3.0f, 10.0f);
  auto& hidden = Add(0.0f, 50.0f);
  auto& second = Add(-7.0f, 20.0f);
  auto& third = Add(0.0f, 10.0f);
  hidden.GameObject().SetActive(false);

  fixture.engine.Tick();

  EXPECT_EQ(At(first), (host::Vector2{5, 3}));
  // The first block spans 0 to 10, so after the gap this one spans 15 to 35, centre 25; the hidden
  // block takes no room.
  EXPECT_EQ(At(second), (host::Vector2{25, -7}));
  EXPECT_EQ(At(third), (host::Vector2{45, 0}));
}

TEST_F(HorizontalLayoutGroupTest, LaysOutAgainOnlyWhenTheActiveChildrenChange) {
  auto& first = Add(0.0f, 10.0f);
  auto& second = Add(0.0f, 10.0f);
  fixture.engine.Tick();
  second.SetAnchoredPosition({100, -30});  // an animation moving it, say

  fixture.engine.Tick();
  EXPECT_EQ(At(second), (host::Vector2{100, -30})) << "the same children stay where they were moved";

  first.GameObject().SetActive(false);
  fixture.engine.Tick();
  EXPECT_EQ(At(second), (host::Vector2{5, -30})) << "a child gone closes the row";

  auto& added = Add(0.0f, 10.0f);
  fixture.engine.Tick();
  // The second block now spans 0 to 10, so this one spans 15 to 25, centre 20.
  EXPECT_EQ(At(added), (host::Vector2{20, 0}));
}

}  // namespace

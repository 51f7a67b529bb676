/*
 * Checks that the tutorial overlay opens a hole exactly over a target image, and when that hole is
 * kept or closed. The fixture builds the overlay, its hole and a separate panel by hand on the
 * test canvas. Tests then create targets in the panel, call Cutout or SetShadowing, and compare
 * the hole by its world corners or its size.
 */
#include <gtest/gtest.h>

#include "game/tutorial/ShadowingComplex.h"
#include "game/tutorial/ShopTutorialTestSupport.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/UiTestSupport.h"

namespace {

using host::Vector2;
using Tallowick::Pinecrest::Tutorial::ShadowingComplex;
using shop_tutorial_test::SameCorners;
using ui_test::Layout;

// A hidden full-screen overlay on the 540 x 960 canvas, its hole laid out as asked, and a panel
// moved off the canvas centre that the targets are made in.
class ShadowingFixture : public ui_test::UiFixture {
 public:
  explicit ShadowingFixture(const Layout& holeLayout = {}) {
    host::GameObject& overlay = MakeElement(canvas.GameObject(), "Shadow", ui_test::kFullScreen);
    shadowing = &overlay.AddComponent<ShadowingComplex>();
    host::GameObject& hole = MakeElement(overlay, "Hole", holeLayout);
    shadowing->cutout = hole.AddComponent<host::ui::Image>();
    shadowing->cutoutRT = RectOf(hole);
    overlay.SetActive(false);
    // The hole's parent is the full-screen overlay and a target's parent is this smaller, shifted
    // panel. Layout values copied straight from target to hole would therefore land elsewhere, and
    // the corner comparison would fail.
    panel = &MakeElement(canvas.GameObject(), "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-60, 130}, {300, 200}});
  }

  host::ui::Image& Target(const Layout& layout) {
    host::ui::Image& image = MakeElement(*panel, "Target", layout).AddComponent<host::ui::Image>();
    // The tests compare the hole's sprite with this one by address, so it has to be the same
    // object.
    image.sprite = &buttonSprite;
    return image;
  }

  bool Shown() const { return shadowing->GameObject().ActiveSelf(); }
  Vector2 HoleSize() const { return shadowing->cutoutRT->Rect().Size(); }

  host::ui::Sprite buttonSprite{"button", {}};
  ShadowingComplex* shadowing = nullptr;
  host::GameObject* panel = nullptr;
};

class ShadowingTest : public ShadowingFixture {};

struct HoleCase {
  const char* name;
  Layout hole;
  Layout target;
};

class ShadowingCutoutTest : public ShadowingFixture, public ::testing::WithParamInterface<HoleCase> {
 public:
  // GetParam() is static and set before the fixture is constructed, so it can already be passed to
  // the base here.
  ShadowingCutoutTest() : ShadowingFixture(GetParam().hole) {}
};

TEST_P(ShadowingCutoutTest, ShowsTheOverlayWithAHoleOverTheTargetInItsSprite) {
  const host::ui::Image& target = Target(GetParam().target);

  shadowing->Cutout(target);

  EXPECT_TRUE(Shown());
  EXPECT_EQ(shadowing->cutout->sprite, &buttonSprite);
  EXPECT_TRUE(SameCorners(*shadowing->cutoutRT, target.RectTransform()));
}

// The stretched target is 300 - 20 = 280 wide and 100 - 10 = 90 high. The stretched hole's anchors
// span 324 by 192 of the 540 by 960 overlay, so covering a 120 by 40 target with them takes a
// sizeDelta of (-204, -152).
INSTANTIATE_TEST_SUITE_P(
    Shadowing, ShadowingCutoutTest,
    ::testing::Values(HoleCase{"CentredTarget", {}, {}},
                      HoleCase{"CornerTarget", {}, {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-40, -30}, {80, 60}}},
                      HoleCase{"StretchedTarget", {}, {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-20, -10}}},
                      HoleCase{"StretchedHole", {{0.2f, 0.2f}, {0.8f, 0.4f}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                               {{0, 1}, {0, 1}, {0.5f, 0.5f}, {50, -25}, {120, 40}}},
                      HoleCase{"PivotsAtTheBottomLeft", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {10, 10}},
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {30, -70}, {90, 45}}}),
    ui_test::CaseName());

// The second target differs in place and in both dimensions, so anything left over from the first
// hole would show in the corners.
TEST_F(ShadowingTest, ACutoutOverAnotherTargetLeavesTheFirst) {
  shadowing->Cutout(Target({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-80, 0}, {60, 60}}));
  const host::ui::Image& second = Target({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {90, 40}, {140, 30}});

  shadowing->Cutout(second);

  EXPECT_TRUE(SameCorners(*shadowing->cutoutRT, second.RectTransform()));
}

TEST_F(ShadowingTest, ShowingAnOverlayAlreadyShownKeepsItsHole) {
  shadowing->Cutout(Target({}));

  shadowing->SetShadowing(true);
  shadowing->SetShadowing(true);

  EXPECT_TRUE(Shown());
  // 100 by 100 is the size of a target made with the default layout.
  EXPECT_EQ(HoleSize(), (Vector2{100, 100}));
}

TEST_F(ShadowingTest, HidingAndShowingAgainClosesTheHole) {
  shadowing->Cutout(Target({}));

  shadowing->SetShadowing(false);
  EXPECT_FALSE(Shown());
  // Hiding does not touch the hole. It is the next showing, from hidden to shown, that brings its
  // size down to zero.
  EXPECT_EQ(HoleSize(), (Vector2{100, 100}));

  shadowing->SetShadowing(true);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(HoleSize(), (Vector2{0, 0}));
}

}  // namespace

/*
 * Checks how rectangles under a canvas turn anchors, pivot, anchored position and size into screen
 * pixels. Parameterised tests cover the canvas scale, anchoring on two screen shapes and hit
 * testing; the others change a parent, a screen or a position and check what follows. Elements are
 * made through the fixture, and BoxOf() and NearPoint() compare the results on screen. Changes to
 * the screen size are followed by a Tick before they are checked, while changes to the elements
 * themselves are mostly checked at once.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "UiTestSupport.h"
#include "host/scene/Transform.h"

namespace {

using host::Vector2;
using host::Vector3;
using host::ui::Axis;
using ui_test::Layout;

::testing::AssertionResult NearPoint(Vector2 actual, Vector2 expected) {
  // Allows a thousandth of a unit for float rounding; the result carries both points, so a failed
  // EXPECT_TRUE prints them.
  if (Vector2::Distance(actual, expected) <= 1e-3f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual.ToString() << " instead of " << expected.ToString();
}

// The screen-space box of an element.
struct ScreenBox {
  Vector2 min;
  Vector2 max;
};

// Takes corners 0 and 2, which are opposite, as minimum and maximum. That holds for upright
// elements with positive scale, not for turned or flipped ones.
ScreenBox BoxOf(const host::ui::RectTransform& rect) {
  const std::array<Vector3, 4> corners = rect.WorldCorners();
  return {{corners[0].x, corners[0].y}, {corners[2].x, corners[2].y}};
}

struct ScaleCase {
  const char* name;
  Vector2 screen;
  float match;
  float expected;
};

class CanvasScalingTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScalingTest, BlendsTheWidthAndHeightRatiosInLogSpace) {
  const ScaleCase& c = GetParam();
  EXPECT_NEAR(host::ui::ScaleWithScreenSize(c.screen, {540.0f, 960.0f}, c.match), c.expected, 1e-5f);
}

// For the square screen the ratios are 1080 / 540 = 2 and 1080 / 960 = 1.125. Halfway in log space
// is the square root of 2 * 1.125 = 2.25, that is 1.5; a plain average would give 1.5625.
INSTANTIATE_TEST_SUITE_P(Canvas, CanvasScalingTest,
                         ::testing::Values(ScaleCase{"SameSize", {540, 960}, 0.3f, 1.0f},
                                           ScaleCase{"DoubleFollowingWidth", {1080, 1920}, 0.0f, 2.0f},
                                           ScaleCase{"SquareFollowingWidth", {1080, 1080}, 0.0f, 2.0f},
                                           ScaleCase{"SquareFollowingHeight", {1080, 1080}, 1.0f, 1.125f},
                                           ScaleCase{"SquareHalfway", {1080, 1080}, 0.5f, 1.5f}),
                         ui_test::CaseName());

// An element, the parent it is made in (none: the canvas) and its box on both screens.
struct AnchorCase {
  const char* name;
  Layout layout;
  bool inBottomStrip;
  ScreenBox onPortrait;  // 540 x 960, scale 1, canvas 540 x 960
  ScreenBox onSquare;    // 1080 x 1080, scale 2, canvas 540 x 540
};

class RectTransformAnchorTest : public ui_test::UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(RectTransformAnchorTest, FollowsTheScreenThroughAReferenceResolution) {
  const AnchorCase& c = GetParam();
  canvas.uiScaleMode = host::ui::CanvasScaleMode::ScaleWithScreenSize;
  canvas.referenceResolution = {540.0f, 960.0f};
  // The first check comes before any Tick, so the new scale settings are applied here by hand.
  canvas.Refresh();
  // Stretched across the bottom with 40 taken off the width: on the portrait canvas it spans x 20
  // to 520 and y 10 to 90.
  host::GameObject& strip = MakeElement(canvas.GameObject(), "Strip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 80}});
  host::ui::RectTransform& rect = RectOf(MakeElement(c.inBottomStrip ? strip : canvas.GameObject(), "E", c.layout));

  const auto expectBox = [&](const ScreenBox& expected) {
    const ScreenBox box = BoxOf(rect);
    EXPECT_TRUE(NearPoint(box.min, expected.min));
    EXPECT_TRUE(NearPoint(box.max, expected.max));
    // The pivot is a share of the box: with pivot (1, 1) it is the upper right corner, so
    // TopRightCorner expects the Transform at (520, 940) on the portrait screen.
    const Vector2 pivot = expected.min + Vector2::Scale(expected.max - expected.min, rect.Pivot());
    const Vector3 position = rect.Transform().Position();
    EXPECT_TRUE(NearPoint({position.x, position.y}, pivot)) << "the Transform stands at the pivot, in pixels";
  };
  expectBox(c.onPortrait);
  // The canvas becomes 540 x 540 units at scale 2, so both its height and the pixels per unit
  // change.
  SetScreen(1080, 1080);
  engine.Tick();
  EXPECT_FLOAT_EQ(canvas.AppliedScaleFactor(), 2.0f);
  expectBox(c.onSquare);
}

// Boxes are in pixels. AboveTheCentre on the square screen: the canvas centre is y 270, plus 100
// is 370, so the box spans 320 to 420 units, or 640 to 840 pixels.
INSTANTIATE_TEST_SUITE_P(
    RectTransform, RectTransformAnchorTest,
    ::testing::Values(
        AnchorCase{"FullScreen", ui_test::kFullScreen, false, {{0, 0}, {540, 960}}, {{0, 0}, {1080, 1080}}},
        AnchorCase{"TopRightCorner",
                   {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50}},
                   false,
                   {{420, 890}, {520, 940}},
                   {{840, 940}, {1040, 1040}}},
        AnchorCase{"BottomStripStretchedAcross",
                   {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                   true,
                   {{20, 10}, {520, 90}},
                   {{40, 20}, {1040, 180}}},
        AnchorCase{"RightEndOfTheStrip",
                   {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {30, 30}},
                   true,
                   {{490, 35}, {520, 65}},
                   {{980, 70}, {1040, 130}}},
        AnchorCase{"AboveTheCentre",
                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100}, {200, 100}},
                   false,
                   {{170, 530}, {370, 630}},
                   {{340, 640}, {740, 840}}}),
    ui_test::CaseName());

class RectTransformTest : public ui_test::UiFixture {};

TEST_F(RectTransformTest, PlacingAtAScreenPointSetsTheAnchoredPositionAndLaterLayoutsKeepThePoint) {
  canvas.uiScaleMode = host::ui::CanvasScaleMode::ScaleWithScreenSize;
  canvas.Refresh();
  host::GameObject& panel = MakeElement(canvas.GameObject(), "Panel", ui_test::Square({0, 0}, 400));
  host::ui::RectTransform& gauge = RectOf(MakeElement(panel, "Gauge", ui_test::Square({0, 0}, 50)));
  gauge.Transform().SetPosition({100.3f, 200.7f, 0.0f});
  // Read back rather than taken from the literals, since the exact checks below compare against
  // what the Transform really holds.
  const Vector3 placed = gauge.Transform().Position();

  RectOf(panel).SetSizeDelta({500.0f, 500.0f});  // lays the gauge out again; its anchor point stays
  engine.Tick();
  // Exact equality on purpose: NearPoint would hide a tiny shift, which could add up when layouts
  // repeat.
  EXPECT_EQ(gauge.Transform().Position().x, placed.x) << "an unchanged layout must not nudge a placed element";
  EXPECT_EQ(gauge.Transform().Position().y, placed.y);
  // The panel's lower left corner is at the origin and the scale is 1, so the anchored position
  // equals the screen point.
  EXPECT_TRUE(NearPoint(gauge.AnchoredPosition(), {100.3f, 200.7f}));

  SetScreen(1080, 1080);  // scale 2: the gauge keeps its anchored position in canvas units
  engine.Tick();
  const Vector3 moved = gauge.Transform().Position();
  EXPECT_TRUE(NearPoint({moved.x, moved.y}, {200.6f, 401.4f}));
}

TEST_F(RectTransformTest, AScreenWithoutAreaKeepsTheLastLayout) {
  canvas.uiScaleMode = host::ui::CanvasScaleMode::ScaleWithScreenSize;
  host::ui::RectTransform& badge =
      RectOf(MakeElement(canvas.GameObject(), "Badge", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20}}));
  // With no area both size ratios are 0 and have no finite logarithm, so this frame must not
  // disturb the layout.
  SetScreen(0, 0);  // a minimised window
  engine.Tick();
  SetScreen(1080, 1920);
  engine.Tick();
  const Vector3 corner = badge.Transform().Position();
  // Anchor and pivot are both the upper right corner, so the badge has to return to the corner of
  // the new screen with its anchored position still zero.
  EXPECT_TRUE(NearPoint({corner.x, corner.y}, {1080.0f, 1920.0f}));
  EXPECT_TRUE(NearPoint(badge.AnchoredPosition(), {0.0f, 0.0f}));
}

TEST_F(RectTransformTest, AnElementMadeOutsideTheCanvasTakesItsAnchoredLayoutWhenItJoins) {
  // Owned by the test until AdoptChild takes it over. The references to its components stay valid,
  // because the pointer moves and not the object.
  auto made = std::make_unique<host::GameObject>(engine, "Window");
  auto& window = made->AddComponent<host::ui::RectTransform>();
  window.SetAnchorMin({0, 0});
  window.SetAnchorMax({0, 0});
  window.SetPivot({0, 0});
  window.SetAnchoredPosition({10, 20});
  host::GameObject& close = made->CreateChild("Close");
  auto& button = close.AddComponent<host::ui::RectTransform>();
  button.SetAnchorMin({1, 1});
  button.SetAnchorMax({1, 1});
  button.SetPivot({1, 1});
  button.SetAnchoredPosition({0, 0});
  canvas.GameObject().AdoptChild(std::move(made), false);
  EXPECT_TRUE(NearPoint(BoxOf(window).min, {10.0f, 20.0f}));
  // No size was set, so the window has its default 100 x 100. From (10, 20) its upper right corner
  // is (110, 120), where the close button is anchored.
  EXPECT_TRUE(NearPoint(BoxOf(button).max, {110.0f, 120.0f}));
}

TEST_F(RectTransformTest, ResizingAParentMovesTheChildrenAnchoredToItsEdgesAtOnce) {
  host::GameObject& panel = MakeElement(canvas.GameObject(), "Panel", ui_test::Square({0, 0}, 200));
  host::ui::RectTransform& badge = RectOf(MakeElement(panel, "Badge", {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20}}));
  host::ui::RectTransform& fill = RectOf(MakeElement(panel, "Fill", ui_test::kFullScreen));

  // No Tick follows: the children have to be laid out within this call.
  RectOf(panel).SetSizeDelta({300.0f, 100.0f});
  const Vector3 badgeAt = badge.Transform().Position();
  EXPECT_TRUE(NearPoint({badgeAt.x, badgeAt.y}, {300.0f, 100.0f}));
  EXPECT_TRUE(NearPoint(BoxOf(fill).max, {300.0f, 100.0f}));
  EXPECT_TRUE(NearPoint(badge.AnchoredPosition(), {0.0f, 0.0f}));
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchorsResizeAStretchedRectangle) {
  host::GameObject& panel = MakeElement(canvas.GameObject(), "Panel", ui_test::Square({40, 60}, 0));
  // The panel now spans x 40 to 440 and y 60 to 260; the boxes below are measured from these
  // edges.
  RectOf(panel).SetSizeDelta({400.0f, 200.0f});
  host::ui::RectTransform& inner = RectOf(MakeElement(panel, "Inner", ui_test::kFullScreen));

  inner.SetOffsetMin({10.0f, 20.0f});
  inner.SetOffsetMax({-30.0f, -40.0f});
  // Offsets are distances from the anchored edges: 40 + 10 = 50 and 60 + 20 = 80. The upper ones
  // are negative to point inwards: 440 - 30 = 410 and 260 - 40 = 220.
  EXPECT_TRUE(NearPoint(BoxOf(inner).min, {50.0f, 80.0f}));
  EXPECT_TRUE(NearPoint(BoxOf(inner).max, {410.0f, 220.0f}));
  EXPECT_TRUE(NearPoint(inner.OffsetMin(), {10.0f, 20.0f}));
  EXPECT_TRUE(NearPoint(inner.OffsetMax(), {-30.0f, -40.0f}));

  inner.SetSizeWithCurrentAnchors(Axis::Horizontal, 100.0f);
  inner.SetSizeWithCurrentAnchors(Axis::Vertical, 50.0f);
  EXPECT_FLOAT_EQ(inner.Rect().width, 100.0f);
  EXPECT_FLOAT_EQ(inner.Rect().height, 50.0f);
  // For a stretched element the size delta is the difference from the parent's size: 100 - 400 =
  // -300 and 50 - 200 = -150.
  EXPECT_TRUE(NearPoint(inner.SizeDelta(), {-300.0f, -150.0f}));
}

TEST_F(RectTransformTest, ACutOutTakesTheScreenBoxOfAnotherElementInADifferentParent) {
  host::GameObject& window =
      MakeElement(canvas.GameObject(), "Window", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}});
  window.Transform().SetLocalScale({1.5f, 1.5f, 1.0f});
  host::ui::RectTransform& target =
      RectOf(MakeElement(window, "Buy", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 80}, {120, 60}}));
  host::ui::RectTransform& cutout =
      RectOf(MakeElement(canvas.GameObject(), "Cutout", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0}}));
  // Rect() gives sizes before scaling, so the cutout needs the window's scale as well to cover the
  // same pixels: 120 x 60 becomes 180 x 90.
  cutout.Transform().SetLocalScale({1.5f, 1.5f, 1.0f});

  // Position is that of the pivot. Both elements have a centred pivot, so equal positions and
  // sizes give equal boxes.
  cutout.Transform().SetPosition(target.Transform().Position());
  cutout.SetSizeWithCurrentAnchors(Axis::Horizontal, target.Rect().width);
  cutout.SetSizeWithCurrentAnchors(Axis::Vertical, target.Rect().height);
  EXPECT_TRUE(NearPoint(BoxOf(cutout).min, BoxOf(target).min));
  EXPECT_TRUE(NearPoint(BoxOf(cutout).max, BoxOf(target).max));
}

struct ContainsCase {
  const char* name;
  Vector3 scale;
  float rotationDegrees;
  Vector2 point;
  bool inside;
};

class RectTransformContainsTest : public ui_test::UiFixture, public ::testing::WithParamInterface<ContainsCase> {};

// A 200 x 100 element centred on (270, 480).
TEST_P(RectTransformContainsTest, AnswersOnTheElementAsDrawn) {
  const ContainsCase& c = GetParam();
  host::ui::RectTransform& rect =
      RectOf(MakeElement(canvas.GameObject(), "E", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}}));
  rect.Transform().SetLocalScale(c.scale);
  // The turn is about the centred pivot, so the element keeps its centre and at 90 degrees is 100
  // wide and 200 high.
  rect.Transform().SetLocalEulerAngles({0.0f, 0.0f, c.rotationDegrees});
  EXPECT_EQ(rect.ContainsScreenPoint(c.point), c.inside);
}

// Unturned, the box spans x 170 to 370 and y 430 to 530. Its left edge counts as inside and its
// right edge does not, so elements standing side by side do not both claim the border. Turned by
// 90 degrees it spans x 220 to 320 and y 380 to 580, which takes in (270, 560) but not (360, 480).
// At zero scale even the centre is outside.
INSTANTIATE_TEST_SUITE_P(RectTransform, RectTransformContainsTest,
                         ::testing::Values(ContainsCase{"Inside", {1, 1, 1}, 0, {360, 520}, true},
                                           ContainsCase{"LeftEdgeIsIn", {1, 1, 1}, 0, {170, 480}, true},
                                           ContainsCase{"RightEdgeIsOut", {1, 1, 1}, 0, {370, 480}, false},
                                           ContainsCase{"Above", {1, 1, 1}, 0, {270, 540}, false},
                                           ContainsCase{"TurnedUpright", {1, 1, 1}, 90, {270, 560}, true},
                                           ContainsCase{"TurnedUprightWide", {1, 1, 1}, 90, {360, 480}, false},
                                           ContainsCase{"Flipped", {-1, 1, 1}, 0, {360, 520}, true},
                                           ContainsCase{"ZeroScaleCatchesNothing", {0, 0, 1}, 0, {270, 480}, false}),
                         ui_test::CaseName());

}  // namespace

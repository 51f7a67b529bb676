/*
 * Checks the geometry of partly shown images and the value handling of sliders. An image is either
 * filled from one side or cut open by a hole, and the resulting quads are compared both as
 * rectangles around the pivot and as shares of the sprite. A slider is given a range and a value;
 * the value it holds, its normalised share and the width of its fill must agree, and listeners
 * must hear of real changes.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "host/ui/Image.h"
#include "host/ui/Slider.h"

namespace {

using host::ui::FillOrigin;
using host::ui::Image;
using host::ui::Rect;
using host::ui::Slider;

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

struct FillCase {
  const char* name;
  FillOrigin origin;
  // Passed to SetFillAmount, which clamps it to 0 to 1; the next field is what must be read back.
  float set;
  float amount;
  Rect rect;  // of a 200 x 20 image with its pivot at the centre
  Rect uv;
};

class ImageFillTest : public ui_test::UiFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, ShowsTheShareItsFillAmountGivesFromItsOrigin) {
  const FillCase& c = GetParam();
  Image& image = MakeElement(canvas.GameObject(), "Bar", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 20}})
                     .AddComponent<Image>();
  image.fillOrigin = c.origin;
  image.SetFillAmount(c.set);
  EXPECT_FLOAT_EQ(image.FillAmount(), c.amount);
  const host::ui::ImageQuad quad = image.VisibleQuad();
  ExpectRect(quad.rect, c.rect);
  ExpectRect(quad.uv, c.uv);
}

// The image spans x -100 to 100 and y -10 to 10. A quarter from the right is 50 wide and starts at
// 50, with its texture share starting at 0.75; a quarter from the top is 5 high and starts at y 5.
// Cropping the uv along with the rectangle keeps the sprite from being squeezed.
INSTANTIATE_TEST_SUITE_P(
    Image, ImageFillTest,
    ::testing::Values(
        FillCase{"QuarterFromTheLeft", FillOrigin::Left, 0.25f, 0.25f, {-100, -10, 50, 20}, {0, 0, 0.25f, 1}},
        FillCase{"QuarterFromTheRight", FillOrigin::Right, 0.25f, 0.25f, {50, -10, 50, 20}, {0.75f, 0, 0.25f, 1}},
        FillCase{"QuarterFromTheBottom", FillOrigin::Bottom, 0.25f, 0.25f, {-100, -10, 200, 5}, {0, 0, 1, 0.25f}},
        FillCase{"QuarterFromTheTop", FillOrigin::Top, 0.25f, 0.25f, {-100, 5, 200, 5}, {0, 0.75f, 1, 0.25f}},
        FillCase{"ClampedBelowToEmpty", FillOrigin::Left, -0.5f, 0.0f, {-100, -10, 0, 20}, {0, 0, 0, 1}},
        FillCase{"ClampedAboveToFull", FillOrigin::Right, 1.5f, 1.0f, {-100, -10, 200, 20}, {0, 0, 1, 1}}),
    ui_test::CaseName());

// A shadow over a 200 x 100 image whose centre is at (0, 0), with a hole where the case puts one.
struct HoleCase {
  const char* name;
  ui_test::Layout hole;
  // Compared by index, so the order counts: the bands below and above the hole, then the pieces
  // left and right of it.
  std::vector<host::ui::Rect> parts;
};

class ImageHoleTest : public ui_test::UiFixture, public ::testing::WithParamInterface<HoleCase> {};

TEST_P(ImageHoleTest, LeavesTheHoleOutAndKeepsEachPartsShareOfTheSprite) {
  const ui_test::Layout centred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}};
  host::GameObject& shadowObject = MakeElement(canvas.GameObject(), "Shadow", centred);
  Image& shadow = shadowObject.AddComponent<Image>();
  // The hole is a child of the shadow, so its layout is given relative to the shadow's centre.
  shadow.hole = MakeElement(shadowObject, "Hole", GetParam().hole).GetComponent<host::ui::RectTransform>();

  std::vector<host::ui::ImageQuad> parts;
  shadow.VisibleParts(parts);

  // Ends the test on a wrong count; the loop indexes the expected list by the parts it got.
  ASSERT_EQ(parts.size(), GetParam().parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i) {
    ExpectRect(parts[i].rect, GetParam().parts[i]);
    const host::ui::Rect& r = parts[i].rect;
    // Maps the image's own coordinates to 0 to 1. The piece left of a central hole, {-100, -10,
    // 80, 20}, gives uv {0, 0.4, 0.4, 0.2}.
    ExpectRect(parts[i].uv, {(r.x + 100) / 200, (r.y + 50) / 100, r.width / 200, r.height / 100});
  }
}

// The 40 x 20 hole in the middle spans x -20 to 20 and y -10 to 10, which leaves bands 40 high and
// side pieces 80 wide. Centred on the left edge it is clipped to -100 to -80, so the left piece
// vanishes and the right one is 180 wide.
INSTANTIATE_TEST_SUITE_P(
    Image, ImageHoleTest,
    ::testing::Values(
        HoleCase{"InTheMiddleGivesFourBands",
                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}},
                 {{-100, -50, 200, 40}, {-100, 10, 200, 40}, {-100, -10, 80, 20}, {20, -10, 80, 20}}},
        HoleCase{"OverTheLeftEdgeIsClipped",
                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-100, 0}, {40, 20}},
                 {{-100, -50, 200, 40}, {-100, 10, 200, 40}, {-80, -10, 180, 20}}},
        HoleCase{"OutsideLeavesTheWholeImage",
                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {40, 20}},
                 {{-100, -50, 200, 100}}},
        HoleCase{"OverEverythingLeavesNothing",
                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}},
                 {}}),
    ui_test::CaseName());

struct SliderCase {
  const char* name;
  float minValue;
  float maxValue;
  bool wholeNumbers;
  float set;
  float value;
  float normalized;
};

class SliderValueTest : public ui_test::UiFixture, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SliderValueTest, HoldsItsValueInItsRangeAndShowsItsShareAsTheFill) {
  const SliderCase& c = GetParam();
  host::GameObject& element = MakeElement(canvas.GameObject(), "Slider", ui_test::Square({0, 0}, 200));
  Slider& slider = element.AddComponent<Slider>();
  slider.fillRect = RectOf(MakeElement(element, "Fill", ui_test::kFullScreen));
  slider.SetValueWithoutNotify(c.set);  // before the range, as a data file may order them
  slider.minValue = c.minValue;
  slider.maxValue = c.maxValue;
  slider.wholeNumbers = c.wholeNumbers;
  // Set again now that the range is in place; this call has to apply the limits and the rounding.
  slider.SetValue(c.set);
  EXPECT_FLOAT_EQ(slider.Value(), c.value);
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), c.normalized);
  // The fill stretches over the 200 wide slider, so a share of 0.25 must make it 50 wide.
  EXPECT_FLOAT_EQ(slider.fillRect->Rect().width, 200.0f * c.normalized);
}

// With whole numbers, 2.5 becomes 2 and not 3. In the empty range 3 to 3 the share is 0, where
// (value - min) / (max - min) would divide by zero.
INSTANTIATE_TEST_SUITE_P(Slider, SliderValueTest,
                         ::testing::Values(SliderCase{"InRange", 0, 10, false, 2.5f, 2.5f, 0.25f},
                                           SliderCase{"BelowTheRange", 5, 10, false, 1, 5, 0},
                                           SliderCase{"AboveTheRange", 0, 4, false, 9, 4, 1},
                                           SliderCase{"WholeNumbersRoundHalvesToEven", 0, 10, true, 2.5f, 2, 0.2f},
                                           SliderCase{"EmptyRange", 3, 3, false, 7, 3, 0}),
                         ui_test::CaseName());

TEST(SliderTest, ReportsOnlyChangesOfTheValueItHolds) {
  test::TestEngine fixture;
  host::GameObject& object = fixture.engine.Scenes().CreateScene("s").CreateGameObject("Slider");
  Slider& slider = object.AddComponent<Slider>();
  std::vector<float> reported;
  slider.onValueChanged.Add(&object, [&](float value) { reported.push_back(value); });
  slider.SetValue(0.5f);
  slider.SetValue(0.5f);
  // Clamped to 1, which differs from 0.5 and is reported as 1, not as the 3 that was passed.
  slider.SetValue(3.0f);
  slider.SetValue(4.0f);  // still 1 within the range
  slider.SetValueWithoutNotify(0.2f);
  EXPECT_EQ(reported, (std::vector<float>{0.5f, 1.0f}));
}

}  // namespace

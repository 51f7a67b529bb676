/*
 * Draws small scenes of meshes, particles, shadows, sprites and world text, and judges each by a
 * few pixels of the finished frame. Each test places a camera and objects through the fixture,
 * runs one frame and samples points worked out from the perspective: a unit's width in pixels
 * shrinks in proportion to its depth. Lit surfaces are compared with loose bounds, unlit ones with
 * nearly exact colours. The whole suite runs once for each kind of GL context.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RenderTestSupport.h"
#include "host/graphics/BlobShadow.h"
#include "host/graphics/MeshRenderer.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/graphics/WorldText.h"
#include "host/particles/ParticleEffect.h"
#include "host/ui/Image.h"

namespace {

using render_test::Near;
using render_test::Pixel;
using render_test::Rgb;

class RenderSceneTest : public render_test::RenderFixture {};

// The camera 5 units behind the origin sees a unit at the depth of the origin about 166 pixels across; the frame's
// centre is (270, 480).
constexpr host::Vector3 kCameraAt{0.0f, 0.0f, -5.0f};

TEST_P(RenderSceneTest, MeshesShowInTheirColourWhereTheCameraSeesThemAndTheUiDrawsOverThem) {
  MakeCamera(kCameraAt);
  MakeMesh(host::PrimitiveShape::Box, {0, 0, 0}, {2, 2, 2}, host::Color::Red());
  MakeMesh(host::PrimitiveShape::Sphere, {0, 2, 0}, {1, 1, 1}, host::Color::Green());
  MakeElement("Badge", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}})
      .AddComponent<host::ui::Image>()
      .color = host::Color::Blue();
  MakeElement("Corner", ui_test::Square({10, 10}, 100)).AddComponent<host::ui::Image>().color = host::Color::White();

  const host::Texture2D frame = Frame();

  ASSERT_EQ(frame.width, 540);
  ASSERT_EQ(frame.height, 960);
  // Taken 60 pixels below the centre to miss the badge, which reaches only 20 pixels from it. The
  // front face is at depth 4, where a unit is about 208 pixels, so the face extends well past this
  // point.
  const Rgb boxFront = Pixel(frame, 270, 420);
  EXPECT_GT(boxFront.r, 120) << "the lit front of the box";
  EXPECT_LT(boxFront.g, 10);
  EXPECT_LT(boxFront.b, 10);
  // Two units up is 332 pixels. The ball's radius is about 83 pixels, so the sample 110 above its
  // middle, further down, falls outside it.
  const Rgb ball = Pixel(frame, 270, 480 + 2 * 166);
  EXPECT_GT(ball.g, 100);
  EXPECT_LT(ball.r, 10);
  EXPECT_TRUE(Near(Pixel(frame, 270, 480), {0, 0, 255})) << "the badge over the box";
  EXPECT_TRUE(Near(Pixel(frame, 60, 60), {255, 255, 255})) << "the corner image";
  EXPECT_TRUE(Near(Pixel(frame, 500, 100), {0, 0, 0})) << "nothing there";
  EXPECT_TRUE(Near(Pixel(frame, 270, 480 + 2 * 166 + 110), {0, 0, 0})) << "above the ball";
}

// Each of the three boxes would cover the centre if it were drawn, so one black pixel there clears
// them all. The last stands 5 units behind the camera, on its axis.
TEST_P(RenderSceneTest, HiddenDisabledAndBehindTheCameraMeshesDoNotShow) {
  MakeCamera(kCameraAt);
  MakeMesh(host::PrimitiveShape::Box, {0, 0, 0}, {2, 2, 2}, host::Color::Red()).visible = false;
  MakeMesh(host::PrimitiveShape::Box, {0, 0, 0}, {2, 2, 2}, host::Color::Red()).SetEnabled(false);
  MakeMesh(host::PrimitiveShape::Box, {0, 0, -10}, {2, 2, 2}, host::Color::Red());

  EXPECT_TRUE(Near(Pixel(Frame(), 270, 480), {0, 0, 0}));
}

TEST_P(RenderSceneTest, NearerMeshesHideFartherOnesWhateverTheirOrder) {
  MakeCamera(kCameraAt);
  // The nearer box is made first, so drawing in order of creation without a depth test would let
  // the plane cover it.
  MakeMesh(host::PrimitiveShape::Box, {0, 0, 0}, {1, 1, 1}, host::Color::Green());
  // A plane lies flat unless turned; the quarter turn about x makes it face the camera.
  MakeMesh(host::PrimitiveShape::Plane, {0, 0, 3}, {1, 1, 1}, host::Color::Red())
      .Transform()
      .SetEulerAngles({-90, 0, 0});

  const host::Texture2D frame = Frame();

  const Rgb centre = Pixel(frame, 270, 480);
  EXPECT_GT(centre.g, 80);
  EXPECT_LT(centre.r, 10);
  // The box's front, at depth 4.5, ends about 92 pixels from the centre, so 150 is clear of it. At
  // the plane's depth of 8 that is some 1.4 units up, still on the plane.
  EXPECT_GT(Pixel(frame, 270, 480 + 150).r, 80) << "the plane behind, standing up";
}

TEST_P(RenderSceneTest, ParticlesShowAsSoftSpotsInTheirColour) {
  MakeCamera(kCameraAt);
  host::GameObject& object = scene.CreateGameObject("Sparks");
  // Kept inactive until its fields are set, so that the effect first becomes active with this
  // burst and not with its defaults.
  object.SetActive(false);
  auto& effect = object.AddComponent<host::ParticleEffect>();
  // No steady emission and no speed: the ten particles of the burst stay at the object's place,
  // and live far longer than the single frame drawn.
  effect.emissionRate = 0;
  effect.burstCount = 10;
  effect.startSpeed = 0;
  effect.startSize = 1;
  effect.startLifetime = 10;
  effect.startColor = effect.endColor = host::Color::Yellow();
  object.SetActive(true);

  const host::Texture2D frame = Frame();

  EXPECT_TRUE(Near(Pixel(frame, 270, 480), {255, 255, 0}));
  // A spot one unit across has a radius of about 83 pixels. This point is 70 off both ways, inside
  // the square of that size but some 99 pixels from its middle, so only a round spot leaves it
  // black.
  EXPECT_TRUE(Near(Pixel(frame, 270 + 70, 480 + 70), {0, 0, 0})) << "the spot is round: its square's corner is empty";
  EXPECT_TRUE(Near(Pixel(frame, 270, 480 + 100), {0, 0, 0})) << "a unit across";
}

TEST_P(RenderSceneTest, ABlobShadowDarkensTheGroundUnderItsObjectAndFadesToItsRim) {
  // Looks straight down from 6 units up, where a unit on the ground is about 138 pixels.
  MakeCamera({0.0f, 6.0f, 0.0f}).Transform().SetEulerAngles({90, 0, 0});
  MakeMesh(host::PrimitiveShape::Plane, {0, 0, 0}, {1, 1, 1}, host::Color::White());
  // The stone has no mesh of its own, so nothing stands between the camera and the shadow under
  // it.
  host::GameObject& stone = scene.CreateGameObject("Stone");
  stone.Transform().SetPosition({0.0f, 0.5f, 0.0f});
  auto& shadow = stone.AddComponent<host::BlobShadow>();
  shadow.radius = 1.0f;
  shadow.opacity = 0.8f;

  const host::Texture2D frame = Frame();

  // 210 pixels from the centre is about 1.5 units, beyond the shadow's radius of 1; the sample at
  // 80 pixels is about 0.6 units out, still within it.
  const Rgb ground = Pixel(frame, 480, 480);
  const Rgb under = Pixel(frame, 270, 480);
  const Rgb nearRim = Pixel(frame, 270 + 80, 480);
  EXPECT_GT(ground.r, 100) << "the lit plane away from the shadow";
  EXPECT_LT(under.r, ground.r / 2) << "dark under the stone";
  EXPECT_GT(nearRim.r, under.r) << "lighter towards the rim";
  EXPECT_LT(nearRim.r, ground.r);
}

TEST_P(RenderSceneTest, SpritesBlendOverWhatLiesBehindThemFarthestFirstAndHideBehindMeshes) {
  MakeCamera(kCameraAt);
  const auto sprite = [&](host::Vector3 at, host::Color color) -> host::SpriteRenderer& {
    host::GameObject& object = scene.CreateGameObject("Sprite");
    object.Transform().SetPosition(at);
    auto& made = object.AddComponent<host::SpriteRenderer>();
    made.color = color;
    return made;
  };
  // Made nearest first: the far one must still be drawn first for the near one to blend over it.
  sprite({0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f, 0.5f});
  // Three units wide at depth 5, it reaches about 249 pixels to each side, so the sample at 200
  // finds red alone.
  sprite({0.0f, 0.0f, 0.0f}, host::Color::Red()).size = {3.0f, 1.0f};
  // A box in front hides the right half of a green sprite behind it.
  sprite({0.0f, -2.0f, 1.0f}, host::Color::Green()).size = {2.0f, 1.0f};
  // The box's front covers roughly 53 to 159 pixels right of the centre, and the green sprite
  // reaches 138 both ways. Samples 80 to the left and right therefore see the sprite and the box.
  MakeMesh(host::PrimitiveShape::Box, {0.6f, -1.8f, 0.0f}, {0.6f, 0.6f, 0.6f}, host::Color::White());

  const host::Texture2D frame = Frame();

  EXPECT_TRUE(Near(Pixel(frame, 270, 480), {128, 0, 128}, 10)) << "half blue over red";
  EXPECT_TRUE(Near(Pixel(frame, 270 + 200, 480), {255, 0, 0})) << "the wide red sprite past the blue one";
  EXPECT_TRUE(Near(Pixel(frame, 270 - 80, 480 - 280), {0, 255, 0})) << "the green sprite";
  const Rgb box = Pixel(frame, 270 + 80, 480 - 280);
  // Only the red channel can tell the white box from the green sprite, as both are bright in
  // green.
  EXPECT_GT(box.r, 100) << "the white box over the green sprite behind it";
}

TEST_P(RenderSceneTest, AWorldTextShowsItsLettersInItsColourCentredOnItsObject) {
  MakeCamera(kCameraAt);
  host::GameObject& object = scene.CreateGameObject("Label");
  auto& text = object.AddComponent<host::WorldText>();
  // H is the same from left and right, so the middle of its ink is the middle of the text.
  text.SetText("HHHH");
  text.fontSize = 1.0f;
  text.color = host::Color::Yellow();

  const host::Texture2D frame = Frame();

  int lit = 0;
  // The bounds start crossed so that the first lit pixel sets both. With none lit their middle
  // would still be 270, so it is the count that catches an empty frame.
  int left = 540;
  int right = 0;
  for (int x = 0; x < 540; ++x) {
    for (int y = 380; y < 580; ++y) {
      const Rgb at = Pixel(frame, x, y);
      if (at.r > 200 && at.g > 200 && at.b < 60) {
        ++lit;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  EXPECT_GT(lit, 2000) << "the letters in yellow";
  EXPECT_NEAR((left + right) / 2, 270, 12) << "centred";
  EXPECT_TRUE(Near(Pixel(frame, 270, 480 + 150), {0, 0, 0})) << "a letter's height is about a unit";
}

INSTANTIATE_TEST_SUITE_P(Render, RenderSceneTest,
                         ::testing::Values(host::render::GlChoice::PreferEs, host::render::GlChoice::DesktopOnly),
                         render_test::GlName);

}  // namespace

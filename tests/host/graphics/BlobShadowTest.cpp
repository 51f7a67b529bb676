/*
 * Checks where a blob shadow's spot lies, how it shrinks and fades with height, and when the
 * shadow is listed for drawing. The spot is computed on request from the object's position and the
 * shadow's public fields, so the tests set those and call Spot.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "host/core/EnabledComponents.h"
#include "host/graphics/BlobShadow.h"
#include "host/scene/Scene.h"
#include "support/TestEngine.h"

namespace {

class BlobShadowTest : public ::testing::Test {
 protected:
  host::BlobShadow& MakeShadow() {
    auto& shadow = object.AddComponent<host::BlobShadow>();
    // With the ground at 0.1 and a fade of 4, a height of 2.1 is exactly half way: (2.1 - 0.1) / 4
    // = 0.5.
    shadow.radius = 0.5f;
    shadow.opacity = 0.5f;
    shadow.groundHeight = 0.1f;
    shadow.fadeHeight = 4.0f;
    return shadow;
  }

  test::TestEngine fixture;
  // The order of these members matters: the engine reference needs the fixture, and the object
  // needs the engine.
  host::Engine& engine = fixture.engine;
  host::GameObject& object = engine.Scenes().CreateScene("scenes/Shadows").CreateGameObject("Stone");
};

TEST_F(BlobShadowTest, TheSpotLiesOnTheGroundUnderItsObjectSmallerAndFainterTheHigherItIs) {
  struct Case {
    float height;  // of the object's world position
    float radius;
    float alpha;
  };
  // Over the whole fade the radius falls to 60 percent and the alpha to 40 percent, in a straight
  // line. Half way that is 0.5 * 0.8 = 0.4 and 0.5 * 0.7 = 0.35. Below the ground and beyond the
  // fade height the end values hold.
  const Case cases[] = {
      {0.1f, 0.5f, 0.5f},    // on the ground
      {-0.3f, 0.5f, 0.5f},   // sunk into it
      {2.1f, 0.4f, 0.35f},   // half way up the fade
      {4.1f, 0.3f, 0.2f},    // at the fade height
      {40.0f, 0.3f, 0.2f},   // far above it
  };
  host::BlobShadow& shadow = MakeShadow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    object.Transform().SetPosition({1.5f, c.height, -2.0f});
    const host::ShadowSpot spot = shadow.Spot();
    EXPECT_FLOAT_EQ(spot.centre.x, 1.5f);
    EXPECT_FLOAT_EQ(spot.centre.y, 0.1f);
    EXPECT_FLOAT_EQ(spot.centre.z, -2.0f);
    EXPECT_NEAR(spot.radius, c.radius, 1e-5f);
    EXPECT_NEAR(spot.alpha, c.alpha, 1e-5f);
  }
}

TEST_F(BlobShadowTest, AShadowWithNoFadeHeightIsAtItsSmallestAboveTheGround) {
  host::BlobShadow& shadow = MakeShadow();
  shadow.fadeHeight = 0.0f;
  object.Transform().SetPosition({0.0f, 1.0f, 0.0f});

  // With no distance to fade over, anything above the ground gets the full shrink: 0.5 * 0.6 =
  // 0.3.
  EXPECT_NEAR(shadow.Spot().radius, 0.3f, 1e-5f);
}

TEST_F(BlobShadowTest, OnlyShadowsOfActiveObjectsAreListedForDrawing) {
  // Held by reference, so the checks below see the list as it changes.
  const auto& listed = engine.Service<host::EnabledComponents<host::BlobShadow>>().Items();
  host::BlobShadow& shadow = MakeShadow();
  EXPECT_EQ(std::count(listed.begin(), listed.end(), &shadow), 1);

  object.SetActive(false);
  EXPECT_TRUE(listed.empty()) << "a pooled projectile casts none";
  object.SetActive(true);
  host::Destroy(object);
  engine.Tick();
  EXPECT_TRUE(listed.empty());
}

}  // namespace

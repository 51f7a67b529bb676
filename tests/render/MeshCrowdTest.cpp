#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderTestSupport.h"
#include "host/graphics/MeshRenderer.h"

namespace {

using render_test::Near;
using render_test::Pixel;
using render_test::Rgb;

// The camera 5 units behind the origin sees a unit at the depth of the origin about 166 pixels across.
constexpr host::Vector3 kEye{0.0f, 0.0f, -5.0f};

// A crowd of boxes and spheres, red and green, in rows of 12 a quarter of a unit apart, from the bottom left of what
// the camera sees: 240 of them fill the frame. Shape and colour vary apart, so that each of the four kinds shows.
class MeshCrowdTest : public render_test::RenderFixture {
 protected:
  static constexpr int kColumns = 12;
  static constexpr float kSpacing = 0.25f;

  static host::PrimitiveShape ShapeOf(int index) {
    return index % 2 == 0 ? host::PrimitiveShape::Box : host::PrimitiveShape::Sphere;
  }
  static bool RedAt(int index) { return (index / 2 + index / kColumns) % 2 == 0; }
  static host::Vector3 PlaceOf(int index) {
    return {(static_cast<float>(index % kColumns) - 5.5f) * kSpacing,
            (static_cast<float>(index / kColumns) - 9.5f) * kSpacing, 0.0f};
  }

  void AddToCrowd(int count) {
    for (int index = crowd_; index < crowd_ + count; ++index) {
      MakeMesh(ShapeOf(index), PlaceOf(index), {0.15f, 0.15f, 0.15f},
               RedAt(index) ? host::Color::Red() : host::Color::Green());
    }
    crowd_ += count;
  }

  // The draw calls of a frame.
  int DrawnCalls() {
    engine.Tick();
    return renderer->DrawCalls();
  }

 private:
  int crowd_ = 0;
};

TEST_P(MeshCrowdTest, ACrowdTakesOneDrawCallPerShapeWhateverItsSize) {
  MakeCamera(kEye);
  AddToCrowd(8);
  EXPECT_EQ(DrawnCalls(), 2);

  AddToCrowd(1000);
  EXPECT_EQ(DrawnCalls(), 2) << "a crowd of a thousand draws in as many calls as one of eight";

  MakeMesh(host::PrimitiveShape::Capsule, {0, 0, 1}, {1, 1, 1}, host::Color::Blue());
  EXPECT_EQ(DrawnCalls(), 3) << "a third shape";
}

TEST_P(MeshCrowdTest, EveryMeshOfACrowdShowsWhereItStandsInItsOwnColour) {
  const host::Camera& camera = MakeCamera(kEye);
  constexpr int kCrowd = 240;
  AddToCrowd(kCrowd);

  const host::Texture2D frame = Frame();

  for (int index = 0; index < kCrowd; ++index) {
    const host::Vector3 at = camera.WorldToScreenPoint(PlaceOf(index));
    const Rgb seen = Pixel(frame, static_cast<int>(at.x), static_cast<int>(at.y));
    const int lit = RedAt(index) ? seen.r : seen.g;
    const int other = RedAt(index) ? seen.g : seen.r;
    EXPECT_GT(lit, 100) << "mesh " << index;
    EXPECT_LT(other, 10) << "mesh " << index;
    EXPECT_LT(seen.b, 10) << "mesh " << index;
  }
  const host::Vector3 between = camera.WorldToScreenPoint(PlaceOf(0) + host::Vector3{0.5f * kSpacing, 0.0f, 0.0f});
  EXPECT_TRUE(Near(Pixel(frame, static_cast<int>(between.x), static_cast<int>(between.y)), {0, 0, 0}))
      << "the meshes keep their size";
}

// A face turned to the camera: the ambient 0.45 and 0.55 of the light's 0.5 on it, of a full channel.
constexpr int kFrontLit = 185;

TEST_P(MeshCrowdTest, SeeThroughMeshesBlendOverTheOpaqueOnesInTheOrderTheyWereEnabledWhateverTheirShapes) {
  MakeCamera(kEye);
  MakeMesh(host::PrimitiveShape::Box, {0, 0, 3}, {3, 3, 3}, {0.0f, 0.0f, 1.0f, 0.5f});
  MakeMesh(host::PrimitiveShape::Sphere, {0, 0, 2}, {1.6f, 1.6f, 1.6f}, {0.0f, 1.0f, 0.0f, 0.5f});
  MakeMesh(host::PrimitiveShape::Box, {0, 0, 1}, {1, 1, 1}, {1.0f, 1.0f, 1.0f, 0.5f});
  // Enabled last, but opaque: drawn first, under them all.
  MakeMesh(host::PrimitiveShape::Box, {0, 0, 6}, {6, 6, 6}, host::Color::Red());

  const host::Texture2D frame = Frame();

  // A layer at half alpha halves what lies behind it and adds half its own lit colour.
  const auto over = [](Rgb below, Rgb lit) {
    return Rgb{(below.r + lit.r) / 2, (below.g + lit.g) / 2, (below.b + lit.b) / 2};
  };
  const Rgb blue = over({kFrontLit, 0, 0}, {0, 0, kFrontLit});
  const Rgb green = over(blue, {0, kFrontLit, 0});
  EXPECT_TRUE(Near(Pixel(frame, 270, 480), over(green, {kFrontLit, kFrontLit, kFrontLit}), 8))
      << "white over green over blue over red";
  EXPECT_TRUE(Near(Pixel(frame, 270, 480 + 113), blue, 8)) << "past the sphere";
  EXPECT_EQ(renderer->DrawCalls(), 4) << "the opaque box, then a run of each shape in turn";
}

// A mirrored, squashed or turned box shows its face to the camera lit as a plain one: its normals stay outward and
// unit long.
struct Placing {
  const char* name;
  host::Vector3 scale;
  host::Vector3 euler;
};

TEST_P(MeshCrowdTest, AFaceTurnedToTheCameraIsLitTheSameHoweverItsBoxIsScaledOrTurnedAboutTheView) {
  const Placing placings[] = {
      {"mirrored", {-1.0f, 1.0f, 1.0f}, {0, 0, 0}},
      {"mirrored twice", {-1.0f, -1.0f, 1.0f}, {0, 0, 0}},
      {"squashed", {1.4f, 0.6f, 0.3f}, {0, 0, 0}},
      {"squashed and turned", {1.4f, 0.6f, 0.3f}, {0, 0, 30}},
      {"mirrored in depth", {1.0f, 1.0f, -1.0f}, {0, 0, 0}},
  };
  MakeCamera(kEye);
  MakeMesh(host::PrimitiveShape::Box, {-0.8f, 0, 0}, {1, 1, 1}, host::Color::White());
  for (const Placing& placing : placings) {
    SCOPED_TRACE(placing.name);
    host::MeshRenderer& box = MakeMesh(host::PrimitiveShape::Box, {0.8f, 0, 0}, placing.scale, host::Color::White());
    box.Transform().SetEulerAngles(placing.euler);

    const host::Texture2D frame = Frame();

    const Rgb plain = Pixel(frame, 270 - 133, 480);
    EXPECT_TRUE(Near(plain, {kFrontLit, kFrontLit, kFrontLit}));
    EXPECT_TRUE(Near(Pixel(frame, 270 + 133, 480), plain, 3));
    host::Destroy(box.GameObject());
  }
}

// Its normals are those of a face almost everywhere: a normal does not squash with its mesh.
TEST_P(MeshCrowdTest, ASphereSquashedFlatTowardsTheCameraIsLitAlmostAsAFaceTurnedToIt) {
  MakeCamera(kEye);
  MakeMesh(host::PrimitiveShape::Sphere, {0, 0, 0}, {2.0f, 2.0f, 0.1f}, host::Color::White());

  const host::Texture2D frame = Frame();

  for (const int offset : {-116, 0, 116}) {
    SCOPED_TRACE(offset);
    const Rgb seen = Pixel(frame, 270, 480 + offset);
    EXPECT_NEAR(seen.r, kFrontLit, 20);
    EXPECT_EQ(seen.g, seen.r);
  }
}

TEST_P(MeshCrowdTest, TheDebugLogTellsTheDrawCallsOfAFrameOnceASecond) {
  MakeCamera(kEye);
  AddToCrowd(100);

  // Frames of a tenth of a second.
  for (int frame = 0; frame < 25; ++frame) engine.Tick();

  std::vector<std::string> told;
  for (const host::LogEntry& entry : fixture.log.Entries()) {
    if (entry.level == host::LogLevel::Debug && entry.text.starts_with("Draw calls")) told.push_back(entry.text);
  }
  EXPECT_EQ(told, std::vector<std::string>(2, "Draw calls: 2 in the last frame"));
}

INSTANTIATE_TEST_SUITE_P(Render, MeshCrowdTest,
                         ::testing::Values(host::render::GlChoice::PreferEs, host::render::GlChoice::DesktopOnly),
                         render_test::GlName);

}  // namespace

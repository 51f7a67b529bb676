/*
 * Checks that a camera fit moves the camera until a world-space box just fills the screen area
 * left free by the HUD insets, without touching rotation or field of view. The shared fixture puts
 * a camera and a fit on one object; a test sets the screen size, calls Frame and projects the
 * box's corners back to pixels to measure the room around them. A table runs this over screens and
 * views, and single tests cover scaled insets, refitting on a later engine tick, clip planes,
 * degenerate input and an object without a camera.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>

#include "host/camera/Camera.h"
#include "host/camera/CameraFit.h"
#include "host/core/Errors.h"
#include "host/math/Vector3.h"
#include "host/platform/Screen.h"
#include "host/ui/Canvas.h"
#include "support/TestEngine.h"

namespace {

using host::Vector3;

struct ScreenSize {
  const char* name;
  int width;
  int height;
  friend void PrintTo(const ScreenSize& screen, std::ostream* out) { *out << screen.name; }
};

struct FramedView {
  const char* name;
  float pitch;
  float yaw;
  float fieldOfView;
  Vector3 boxMin;
  Vector3 boxMax;
  friend void PrintTo(const FramedView& view, std::ostream* out) { *out << view.name; }
};

std::array<Vector3, 8> Corners(Vector3 min, Vector3 max) {
  std::array<Vector3, 8> corners;
  // The low three bits of i pick min or max for x, y and z: i = 5 gives max.x, min.y, max.z.
  for (int i = 0; i < 8; ++i) {
    corners[i] = {(i & 1) != 0 ? max.x : min.x, (i & 2) != 0 ? max.y : min.y, (i & 4) != 0 ? max.z : min.z};
  }
  return corners;
}

// The room each side of the framing rectangle leaves around the box's projected corners, in pixels; negative
// where a corner is outside.
struct Room {
  float left;
  float right;
  float bottom;
  float top;
};

// A camera with the HUD insets of the level screens (a 140 top bar, a 110 bottom band, nothing at the sides).
class CameraFitFixture {
 protected:
  CameraFitFixture() {
    camera = &object.AddComponent<host::Camera>();
    fit = &object.AddComponent<host::CameraFit>();
    fit->topInset = 140.0f;
    fit->bottomInset = 110.0f;
  }

  void SetScreen(int width, int height) { fixture.engine.Service<host::Screen>().SetSize(width, height); }

  // For a box in front of the camera, the outermost points of the projection are corners, so eight
  // points are enough to bound it. Each is also checked against the clip planes, since a point
  // outside them is not drawn however well it lies in the rectangle.
  Room RoomAround(Vector3 min, Vector3 max) const {
    const host::ui::Rect rect = fit->FramingRect();
    float lowX = INFINITY, highX = -INFINITY, lowY = INFINITY, highY = -INFINITY;
    for (const Vector3 corner : Corners(min, max)) {
      const Vector3 screen = camera->WorldToScreenPoint(corner);
      EXPECT_GT(screen.z, camera->NearClipPlane()) << corner.ToString() << " is behind the near plane";
      EXPECT_LT(screen.z, camera->FarClipPlane()) << corner.ToString() << " is beyond the far plane";
      lowX = std::min(lowX, screen.x);
      highX = std::max(highX, screen.x);
      lowY = std::min(lowY, screen.y);
      highY = std::max(highY, screen.y);
    }
    return {lowX - rect.x, rect.x + rect.width - highX, lowY - rect.y, rect.y + rect.height - highY};
  }

  // Inside on every side; both sides met along one axis, equal room on the other.
  void ExpectFilled(Vector3 min, Vector3 max) const {
    const Room room = RoomAround(min, max);
    // The one-pixel tolerance absorbs rounding: a gap of -0.4 still counts as inside, and 0.4 on
    // both left and right counts as filled across. One touching side is not enough, since that box
    // would be off centre.
    constexpr float kPixel = 1.0f;
    EXPECT_GT(room.left, -kPixel);
    EXPECT_GT(room.right, -kPixel);
    EXPECT_GT(room.bottom, -kPixel);
    EXPECT_GT(room.top, -kPixel);
    const bool fillsAcross = room.left < kPixel && room.right < kPixel;
    const bool fillsUpwards = room.bottom < kPixel && room.top < kPixel;
    EXPECT_TRUE(fillsAcross || fillsUpwards) << "room left " << room.left << ", right " << room.right << ", bottom "
                                             << room.bottom << ", top " << room.top;
    if (fillsAcross) {
      EXPECT_NEAR(room.bottom, room.top, kPixel) << "centred upwards";
    }
    if (fillsUpwards) {
      EXPECT_NEAR(room.left, room.right, kPixel) << "centred across";
    }
  }

  test::TestEngine fixture;
  host::GameObject& object = fixture.engine.Scenes().CreateScene("scenes/Fit").CreateGameObject("Camera");
  host::Camera* camera = nullptr;
  host::CameraFit* fit = nullptr;
};

class CameraFitTableTest : public CameraFitFixture,
                           public ::testing::TestWithParam<std::tuple<ScreenSize, FramedView>> {};

TEST_P(CameraFitTableTest, BoxFillsTheFramingRectangleWithRotationAndFieldOfViewKept) {
  const auto& [screen, view] = GetParam();
  SetScreen(screen.width, screen.height);
  object.Transform().SetEulerAngles({view.pitch, view.yaw, 0.0f});
  camera->SetFieldOfView(view.fieldOfView);
  // Read back from the transform, not built from the angles, so the comparison is with the value
  // Frame started from.
  const host::Quaternion authored = object.Transform().Rotation();

  fit->Frame(view.boxMin, view.boxMax);

  ExpectFilled(view.boxMin, view.boxMax);
  EXPECT_TRUE(object.Transform().Rotation() == authored);
  EXPECT_EQ(camera->FieldOfView(), view.fieldOfView);
}

// Five screens by four views give twenty tests, named like Portrait9x21_FourLanes; GoogleTest
// accepts only letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(
    ScreensAndViews, CameraFitTableTest,
    ::testing::Combine(::testing::Values(ScreenSize{"Portrait9x21", 540, 1260}, ScreenSize{"Portrait9x16", 720, 1280},
                                         ScreenSize{"Portrait3x4", 960, 1280}, ScreenSize{"Landscape16x9", 1280, 720},
                                         ScreenSize{"Landscape21x9", 1680, 720}),
                       ::testing::Values(FramedView{"FourLanes", 52, 0, 42, {-4.1f, 0, -0.8f}, {4.1f, 2.6f, 14.4f}},
                                         FramedView{"TwoLanesSteep", 70, 0, 60, {-4.1f, 0, -0.8f}, {4.1f, 2.6f, 8}},
                                         FramedView{"DeepFieldShallow", 30, 0, 45, {-2, 0, -1}, {2, 2, 30}},
                                         FramedView{"TurnedFlatBox", 50, 25, 40, {3, 1, 5}, {9, 1, 12}})),
    [](const auto& named) {
      return std::string(std::get<0>(named.param).name) + "_" + std::get<1>(named.param).name;
    });

class CameraFitTest : public CameraFitFixture, public ::testing::Test {
 protected:
  CameraFitTest() {
    object.Transform().SetEulerAngles({52.0f, 0.0f, 0.0f});
    camera->SetFieldOfView(42.0f);
  }
  static constexpr Vector3 kFieldMin{-4.1f, 0.0f, -0.8f};
  static constexpr Vector3 kFieldMax{4.1f, 2.6f, 14.4f};
};

TEST_F(CameraFitTest, InsetsAreScaledLikeTheCanvasesOfTheSameReferenceResolution) {
  SetScreen(540, 1260);
  auto& canvas = fixture.engine.Scenes().CreateScene("scenes/Hud").CreateGameObject("Canvas").AddComponent<host::ui::Canvas>();
  canvas.uiScaleMode = host::ui::CanvasScaleMode::ScaleWithScreenSize;
  canvas.referenceResolution = fit->referenceResolution;
  canvas.matchWidthOrHeight = fit->matchWidthOrHeight;
  fit->leftInset = 10.0f;
  fit->rightInset = 20.0f;
  canvas.Refresh();
  const float scale = canvas.AppliedScaleFactor();
  // At scale 1, unscaled insets would pass the checks below too.
  ASSERT_NE(scale, 1.0f) << "the screen should differ from the reference";

  const host::ui::Rect usable = fit->UsableRect();

  EXPECT_FLOAT_EQ(usable.x, 10.0f * scale);
  // Screen y grows upwards, so the bottom inset sets y and the top one shortens the far end.
  EXPECT_FLOAT_EQ(usable.y, 110.0f * scale);
  EXPECT_FLOAT_EQ(usable.x + usable.width, 540.0f - 20.0f * scale);
  EXPECT_FLOAT_EQ(usable.y + usable.height, 1260.0f - 140.0f * scale);
  const host::ui::Rect framing = fit->FramingRect();
  // The margin is a share of the usable width, and the same number of pixels is taken off at the
  // top, so on this tall screen the height does not enter into it.
  const float room = fit->margin * usable.width;
  EXPECT_FLOAT_EQ(framing.x, usable.x + room);
  EXPECT_FLOAT_EQ(framing.y + framing.height, usable.y + usable.height - room);
}

TEST_F(CameraFitTest, ResizeFitsAgainAtTheNextFrameAndAnUnchangedScreenLeavesTheCameraAlone) {
  SetScreen(720, 1280);
  fit->Frame(kFieldMin, kFieldMax);
  const Vector3 portrait = object.Transform().Position();

  SetScreen(1680, 720);
  // No second Frame call: the tick has to notice the new size and fit the remembered box.
  fixture.engine.Tick();
  ExpectFilled(kFieldMin, kFieldMax);
  EXPECT_FALSE(object.Transform().Position() == portrait);

  // With the size unchanged, the fit must not pull back a camera that something else has moved; a
  // refit on any of the three frames would show.
  const Vector3 moved{1, 2, 3};
  object.Transform().SetPosition(moved);
  fixture.engine.RunFrames(3);
  EXPECT_TRUE(object.Transform().Position() == moved);
}

TEST_F(CameraFitTest, DisabledFitKeepsItsPlacementThroughAResize) {
  SetScreen(720, 1280);
  fit->Frame(kFieldMin, kFieldMax);
  const Vector3 portrait = object.Transform().Position();
  fit->SetEnabled(false);

  SetScreen(1280, 720);
  fixture.engine.Tick();
  EXPECT_TRUE(object.Transform().Position() == portrait);

  // The size changed while the fit was off and stays the same now, so the first tick after
  // enabling has to catch up.
  fit->SetEnabled(true);
  fixture.engine.Tick();
  ExpectFilled(kFieldMin, kFieldMax);
}

TEST_F(CameraFitTest, ClipPlanesCloseInOnTheBoxWithTheFarPlaneNeverShrinkingNorTheNearBelowItsAuthoredValue) {
  SetScreen(720, 1280);
  camera->SetNearClipPlane(0.5f);
  camera->SetFarClipPlane(20.0f);
  // A box 60 wide and 60 deep on a portrait screen needs more distance than the far plane of 20
  // allows, so that plane has to move out, while the near plane can move up towards the box.
  fit->Frame({-30, 0, 0}, {30, 1, 60});
  EXPECT_GT(camera->FarClipPlane(), 20.0f);
  EXPECT_GT(camera->NearClipPlane(), 0.5f) << "closer to the box, for depth precision";
  ExpectFilled({-30, 0, 0}, {30, 1, 60});

  // A far plane already beyond the need stays at 1000. A single point lets the camera come close,
  // so the near plane must drop back from the first fit's larger value to 0.5, and the point must
  // stay at least that far away, give or take rounding.
  camera->SetFarClipPlane(1000.0f);
  const Vector3 point{1, 0, 5};
  fit->Frame(point, point);
  EXPECT_EQ(camera->FarClipPlane(), 1000.0f);
  EXPECT_EQ(camera->NearClipPlane(), 0.5f) << "from the authored near plane, not the last fit's";
  EXPECT_GE(camera->WorldToScreenPoint(point).z, 0.5f - 1e-4f);
}

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(CameraFitTest, DegenerateBoxesAndScreensLeaveAFinitePlacement) {
  SetScreen(720, 1280);
  const Vector3 point{1, 0, 5};
  fit->Frame(point, point);
  ASSERT_TRUE(IsFinite(object.Transform().Position()));
  const Vector3 shown = camera->WorldToScreenPoint(point);
  const host::ui::Rect rect = fit->FramingRect();
  EXPECT_NEAR(shown.x, rect.Center().x, 1.0f);
  EXPECT_NEAR(shown.y, rect.Center().y, 1.0f);

  // Corners given in swapped order must frame the same box.
  fit->Frame(kFieldMax, kFieldMin);
  ExpectFilled(kFieldMin, kFieldMax);
  const Vector3 fitted = object.Transform().Position();

  // An empty screen, and one too flat for the insets: neither leaves a rectangle to fit into, so
  // the position of the last good fit stays.
  for (const auto& [width, height] : {std::pair{0, 0}, std::pair{2000, 100}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    SetScreen(width, height);
    fixture.engine.Tick();
    EXPECT_TRUE(object.Transform().Position() == fitted) << "no room: the camera stays";
  }
  fit->referenceResolution = {0, 0};
  SetScreen(720, 1280);
  fixture.engine.Tick();
  EXPECT_TRUE(IsFinite(object.Transform().Position()));

  EXPECT_THROW(fit->Frame({NAN, 0, 0}, kFieldMax), host::ArgumentException);
}

TEST_F(CameraFitTest, NoCameraOnTheObjectIsAnErrorInTheLog) {
  host::GameObject& bare = fixture.engine.Scenes().CreateScene("scenes/Bare").CreateGameObject("Bare");
  const Vector3 where{1, 2, 3};
  bare.Transform().SetPosition(where);
  // Frame must return without throwing or moving the object; the log entry names the object so
  // that it can be found.
  bare.AddComponent<host::CameraFit>().Frame(kFieldMin, kFieldMax);

  EXPECT_TRUE(bare.Transform().Position() == where);
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, "The camera fit on 'Bare' has no host::Camera on its object."));
}

}  // namespace

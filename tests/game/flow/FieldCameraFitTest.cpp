/*
 * Checks that the camera of a level is moved so that the enemy and player lanes fit the usable
 * part of the screen. Each test assembles a scene from text with the lanes it wants, loads it, and
 * reads back the box the fit was given and the camera's final position. A probe placed ahead of
 * the camera records the position at its own creation, which shows whether the framing was done
 * early enough for other components to rely on it. With no lane in the scene, the camera must stay
 * put and an error must be logged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "host/camera/Camera.h"
#include "host/camera/CameraFit.h"
#include "host/content/SceneFiles.h"
#include "host/content/TypeBuilder.h"
#include "host/platform/Screen.h"
#include "host/scene/Transform.h"
#include "support/GameEngine.h"

namespace {

using host::Vector3;

// Notes where the scene's camera stands when its own OnCreate runs; it comes before the camera in the scene.
class CameraPositionProbe : public host::Component {
 public:
  Vector3 seenInCreate;

 protected:
  void OnCreate() override { seenInCreate = Engine().Scenes().FindObjectOfType<host::Camera>()->Transform().Position(); }
  bool TakesFrameSteps() const override { return false; }
};

// The same position is written in the scene text inside Load, and the two must be changed
// together: tests compare the camera with this value to tell whether it was moved.
constexpr Vector3 kAuthored{0, 12, -8};

// 4 lanes of 4 cells, 3.5 each side of x 0, from z 7 on, 2.2 apart.
constexpr const char* kEnemyLanes = R"(
    {"name": "Enemy Lanes", "transform": {"position": [0, 0, 7]}, "components": [
      {"$type": "EnemyLaneDefiner", "$id": "enemies", "lanesCount": 4, "cellsInLane": 4, "halfWidth": 3.5,
       "separation": 2.2}]})";
// 3.5 each side of the origin.
constexpr const char* kPlayerLane = R"(
    {"name": "Player Lane", "components": [{"$type": "PlayerLaneDefiner", "$id": "player", "halfWidth": 3.5}]})";

// A level scene: the probe, the camera with its fit (the level screens' insets) at kAuthored, the lane objects
// given, and a batch installer binding whichever definers they hold.
class FieldCameraFitTest : public ::testing::Test {
 protected:
  FieldCameraFitTest() { game.Types().Component<CameraPositionProbe>("test::CameraPositionProbe"); }

  // `laneObjects` is spliced in directly after the camera's object, so it must bring its own
  // leading comma; an empty string then still leaves valid JSON. `installed` is the bare content
  // of the installer's list, with commas only between its references.
  void Load(const std::string& laneObjects, const std::string& installed) {
    game.AddFile("scenes/Level", R"({"scene": [
      {"name": "Probe", "components": [{"$type": "test::CameraPositionProbe"}]},
      {"name": "Main Camera", "tag": "MainCamera",
       "transform": {"position": [0, 12, -8], "rotation": [52, 0, 0]},
       "components": [{"$type": "host::Camera", "fieldOfView": 42},
                      {"$type": "host::CameraFit", "topInset": 140, "bottomInset": 110},
                      {"$type": "FieldCameraFit"}]})" +
                                     laneObjects + R"(,
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [)" +
                                     installed + "]}]}]}");
    host::content::RegisterSceneFiles(game.engine);
    game.engine.Scenes().LoadSceneAsync("scenes/Level");
    game.engine.Tick();
    // Looked up again on each load, because one test loads the scene twice and the pointers from
    // the first load must not be used for the second.
    camera = game.engine.Scenes().FindObjectOfType<host::Camera>();
    if (camera == nullptr) throw std::runtime_error("the level did not load");
    fit = camera->GetComponent<host::CameraFit>();
  }

  void LoadFourLanes() { Load(std::string(",") + kEnemyLanes + "," + kPlayerLane, R"({"$ref": "enemies"}, {"$ref": "player"})"); }

  // Checking the eight corners is enough: for a box in front of the camera, all of its picture
  // lies within the outline of its projected corners.
  void ExpectInsideUsableRect(Vector3 min, Vector3 max) const {
    const host::ui::Rect usable = fit->UsableRect();
    for (int i = 0; i < 8; ++i) {
      // Each bit of `i` picks the low or high end of one axis; 5, binary 101, gives max.x, min.y
      // and max.z.
      const Vector3 corner{(i & 1) != 0 ? max.x : min.x, (i & 2) != 0 ? max.y : min.y, (i & 4) != 0 ? max.z : min.z};
      const Vector3 screen = camera->WorldToScreenPoint(corner);
      EXPECT_GE(screen.x, usable.x) << corner.ToString();
      EXPECT_LE(screen.x, usable.x + usable.width) << corner.ToString();
      EXPECT_GE(screen.y, usable.y) << corner.ToString();
      EXPECT_LE(screen.y, usable.y + usable.height) << corner.ToString();
    }
  }

  test::GameEngine game;
  host::Camera* camera = nullptr;
  host::CameraFit* fit = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(FieldCameraFitTest, FramesBothLanesBeforeAnyOnCreateOfTheScene) {
  // One tall and one wide screen, since a box of the same shape can be limited by the width on one
  // and by the height on the other.
  for (const auto& [width, height] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    // The size has to be set before the load, because the framing takes place during it.
    game.engine.Service<host::Screen>().SetSize(width, height);

    LoadFourLanes();

    // Across: the grid's end cells 0.6 wider than the lane; forward: 0.8 before the player, 0.8 past the last lane.
    ExpectNear(fit->FrameMin(), {-4.1f, 0.0f, -0.8f});
    // Four lanes have three gaps between them, so the far edge is 7 + 6.6 + 0.8 = 14.4.
    ExpectNear(fit->FrameMax(), {4.1f, 2.6f, 7.0f + 3 * 2.2f + 0.8f});
    ExpectInsideUsableRect(fit->FrameMin(), fit->FrameMax());
    EXPECT_FALSE(camera->Transform().Position() == kAuthored);
    // The probe precedes the camera in the scene, so its OnCreate would have seen the authored
    // position had the fit waited for the camera's turn. Exact equality also shows that the camera
    // was not moved again afterwards.
    EXPECT_TRUE(game.engine.Scenes().FindObjectOfType<CameraPositionProbe>()->seenInCreate ==
                camera->Transform().Position());
  }
}

struct LaneLayout {
  const char* name;
  std::string laneObjects;
  std::string installed;
  Vector3 min;
  Vector3 max;
  // gtest finds this overload through the type and prints the layout's name in its messages in
  // place of the object's contents.
  friend void PrintTo(const LaneLayout& layout, std::ostream* out) { *out << layout.name; }
};

// The fixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class FieldCameraFitLayoutTest : public FieldCameraFitTest, public ::testing::WithParamInterface<LaneLayout> {};

TEST_P(FieldCameraFitLayoutTest, BoxSpansTheLanesThereAre) {
  Load(GetParam().laneObjects, GetParam().installed);

  ExpectNear(fit->FrameMin(), GetParam().min);
  ExpectNear(fit->FrameMax(), GetParam().max);
}

// In the first layout the player lane sets the left edge, -1 - 4.5 = -5.5, and the grid the right
// one, 1 + 3 + 0.6 = 4.6, past the player lane's 3.5. Its depth runs from 1 - 0.8 = 0.2 to 6 + 2 +
// 0.8 = 8.8. A lane of one cell has its cell at x -2, which gives -2.6 to -1.4 and not a box
// around the centre. The player lane alone gets no 0.6 at its sides, only the 0.8 before and
// behind.
INSTANTIATE_TEST_SUITE_P(
    Lanes, FieldCameraFitLayoutTest,
    ::testing::Values(
        LaneLayout{"PlayerLaneReachesFurtherLeftAndTheGridFurtherRight",
                   R"(, {"name": "Enemy Lanes", "transform": {"position": [1, 0, 6]}, "components": [
                     {"$type": "EnemyLaneDefiner", "$id": "enemies", "lanesCount": 2, "cellsInLane": 3,
                      "halfWidth": 3, "separation": 2}]},
                   {"name": "Player Lane", "transform": {"position": [-1, 0, 1]}, "components": [
                     {"$type": "PlayerLaneDefiner", "$id": "player", "halfWidth": 4.5}]})",
                   R"({"$ref": "enemies"}, {"$ref": "player"})", {-5.5f, 0, 0.2f}, {4.6f, 2.6f, 8.8f}},
        LaneLayout{"OneCellLanesSitOnTheLeftEnd",
                   R"(, {"name": "Enemy Lanes", "transform": {"position": [0, 0, 5]}, "components": [
                     {"$type": "EnemyLaneDefiner", "$id": "enemies", "lanesCount": 3, "cellsInLane": 1,
                      "halfWidth": 2, "separation": 1}]})",
                   R"({"$ref": "enemies"})", {-2.6f, 0, 4.2f}, {-1.4f, 2.6f, 7.8f}},
        LaneLayout{"PlayerLaneAlone", std::string(",") + kPlayerLane, R"({"$ref": "player"})",
                   {-3.5f, 0, -0.8f}, {3.5f, 2.6f, 0.8f}}),
    [](const auto& named) { return std::string(named.param.name); });

TEST_F(FieldCameraFitTest, NoLanesLeaveTheCameraAsAuthoredWithAnErrorNamingTheObject) {
  // No lane objects and an empty installer list, so neither definer is bound.
  Load("", "");

  EXPECT_TRUE(camera->Transform().Position() == kAuthored);
  EXPECT_FALSE(fit->HasFrame());
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error,
                                "The field camera fit on 'Main Camera' finds neither lane: the camera stays where it is."));
}

}  // namespace

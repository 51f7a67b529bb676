/*
 * Checks that projecting world points to the screen and casting screen points back into the world
 * undo each other. Each placement gives the screen size and the camera's position, rotation and
 * field of view, which SetUp applies in a fresh engine. One test sends known points to the screen
 * and back, the other checks the direction of rays through the screen's centre and edges.
 */
#include <gtest/gtest.h>

#include "host/camera/Camera.h"
#include "host/math/Vector3.h"
#include "host/platform/Screen.h"
#include "support/TestEngine.h"

namespace {

struct Placement {
  const char* name;
  host::Vector3 position;
  host::Vector3 rotation;
  float fieldOfView;
  int width;
  int height;
  friend void PrintTo(const Placement& p, std::ostream* out) { *out << p.name; }
};

class CameraProjectionTest : public ::testing::TestWithParam<Placement> {
 protected:
  void SetUp() override {
    const Placement& placement = GetParam();
    fixture.engine.Service<host::Screen>().SetSize(placement.width, placement.height);
    host::GameObject& object = fixture.engine.Scenes().CreateScene("scenes/Camera").CreateGameObject("Camera");
    object.Transform().SetPosition(placement.position);
    object.Transform().SetEulerAngles(placement.rotation);
    camera = &object.AddComponent<host::Camera>();
    camera->SetFieldOfView(placement.fieldOfView);
  }

  test::TestEngine fixture;
  host::Camera* camera = nullptr;
};

TEST_P(CameraProjectionTest, WorldPointProjectedToTheScreenLiesOnTheRayCastBack) {
  const host::Transform& transform = camera->Transform();
  for (const host::Vector3 local : {host::Vector3{0, 0, 5}, host::Vector3{1.5f, -2, 12}, host::Vector3{-3, 4, 40}}) {
    // The points are chosen in the camera's own space, where z is the depth, so they lie in front
    // of it however it is turned and the expected screen.z is known.
    const host::Vector3 world = transform.Position() + transform.Rotation() * local;
    SCOPED_TRACE(world.ToString());

    const host::Vector3 screen = camera->WorldToScreenPoint(world);
    const host::Ray ray = camera->ScreenPointToRay(screen);

    const float along = host::Vector3::Dot(world - ray.origin, ray.direction);
    EXPECT_GT(along, 0.0f) << "the point is in front of the ray's origin";
    // The ray is followed to the spot nearest the point, so this distance is how far the ray
    // misses it.
    EXPECT_LT(host::Vector3::Distance(ray.GetPoint(along), world), 1e-3f);
    // Depth, not distance: for (1.5, -2, 12) it is 12, although the point is about 12.26 away.
    EXPECT_NEAR(screen.z, local.z, 1e-3f);
    EXPECT_LT(host::Vector3::Distance(camera->ScreenToWorldPoint(screen), world), 1e-3f);
    EXPECT_NEAR(host::Vector3::Dot(ray.origin - transform.Position(), transform.Forward()), camera->NearClipPlane(),
                1e-4f)
        << "the ray starts on the near plane";
  }
}

TEST_P(CameraProjectionTest, ScreenCentreLooksAlongTheCameraAndCornersSpanTheFieldOfView) {
  const float width = static_cast<float>(GetParam().width);
  const float height = static_cast<float>(GetParam().height);
  const host::Vector3 forward = camera->Transform().Forward();

  EXPECT_LT(host::Vector3::Distance(camera->ScreenPointToRay({width / 2, height / 2, 0}).direction, forward), 1e-5f);
  const host::Ray top = camera->ScreenPointToRay({width / 2, height, 0});
  const host::Ray bottom = camera->ScreenPointToRay({width / 2, 0, 0});
  // The field of view is measured from the middle of the top edge to the middle of the bottom one,
  // so it is the vertical angle whatever the screen's shape.
  EXPECT_NEAR(host::Vector3::Angle(top.direction, bottom.direction), GetParam().fieldOfView, 1e-2f);
  EXPECT_GT(host::Vector3::Dot(top.direction, camera->Transform().Up()), 0.0f) << "screen y grows upwards";
}

INSTANTIATE_TEST_SUITE_P(Camera, CameraProjectionTest,
                         ::testing::Values(Placement{"AtOrigin", {0, 0, 0}, {0, 0, 0}, 60, 540, 960},
                                           Placement{"TiltedAndTurned", {2, 8, -6}, {35, -20, 0}, 45, 1080, 1920},
                                           Placement{"RolledLandscape", {-4, 1, 3}, {10, 170, 15}, 75, 1280, 720}),
                         [](const auto& placement) { return std::string(placement.param.name); });

}  // namespace

/*
 * Checks how far a body can travel before one of its colliders touches another collider. Each test
 * places a body and its targets, calls SweepTest with a direction and a length, and compares the
 * collider, distance and point in the hit. Two parameterized suites cover sweeps that start in
 * contact and the first touch between different shapes. The last tests check which positions a
 * sweep sees after transforms change, where engine ticks refresh bodies and SyncTransforms
 * refreshes statics.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PhysicsTestScene.h"
#include "host/math/MathTestSupport.h"
#include "host/math/Mathf.h"

namespace {

using host::Vector3;
using host::physics::CapsuleDirection;
using host::physics::RaycastHit;
using host::physics::Rigidbody;

using host::test::kHalfDiagonal;

class SweepTest : public ::testing::Test, public test::PhysicsTestScene {};

TEST_F(SweepTest, HitsTheNearestColliderWhicheverWasAddedFirstAndWhateverTheCellSize) {
  Rigidbody& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  // Added before the nearer sphere, so returning the first collider found would give the wrong
  // name.
  Box("Far", {0, 0, 10}, {1, 1, 1});
  Sphere("Near", {0, 0, 5}, 0.5f);
  // Nearer, and in the sweep's bounds, but its corner passes 0.566 from the path: a miss.
  Box("Beside", {0.9f, 0.9f, 3}, {1, 1, 1});
  // The top is at y = -1, half a unit below the ball, so the sweep passes over it. Being 100 wide,
  // it covers a great many cells at the small cell sizes.
  Box("Ground", {0, -1.5f, 0}, {100, 1, 100});
  AddDistantFiller();
  for (const float cellSize : {0.25f, 2.0f, 50.0f}) {
    SCOPED_TRACE(testing::Message() << "cell size " << cellSize);
    world.SetCellSize(cellSize);
    RaycastHit hit;
    ASSERT_TRUE(ball.SweepTest({0, 0, 1}, 20, hit));
    EXPECT_EQ(hit.collider->Name(), "Near");
    // Two spheres of radius 0.5 touch when their centres are 1 apart: 5 - 1 = 4.
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    EXPECT_TRUE(host::test::Near(hit.point, {0, 0, 4.5f}));
    // The same sweep cut 0.1 short of the touch finds nothing.
    EXPECT_FALSE(ball.SweepTest({0, 0, 1}, 3.9f, hit));
  }
}

TEST_F(SweepTest, IgnoresTriggersLayersItDoesNotCollideWithAndItsOwnColliders) {
  world.Settings().SetLayersCollide(8, 9, false);
  Rigidbody& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  ball.GameObject().SetLayer(8);
  // A second sphere of the body, a unit ahead of its first.
  host::GameObject& nose = ball.GameObject().CreateChild("Nose");
  // The two spheres of the body already touch, so a sweep that did not skip its own colliders
  // would report distance 0.
  nose.Transform().SetLocalPosition({0, 0, 1});
  nose.SetLayer(8);
  nose.AddComponent<host::physics::SphereCollider>().SetRadius(0.5f);
  Box("Trigger", {0, 0, 3}, {1, 1, 1}).SetIsTrigger(true);
  // Its face at z = 4.5 comes before the wall's at 7.5, so it would be reported if layers were not
  // respected.
  Box("OtherLayer", {0, 0, 5}, {1, 1, 1}).GameObject().SetLayer(9);
  Box("Wall", {0, 0, 8}, {1, 1, 1});

  RaycastHit hit;
  ASSERT_TRUE(ball.SweepTest({0, 0, 1}, 20, hit));
  EXPECT_EQ(hit.collider->Name(), "Wall");
  // The nose ends at z = 1.5, and 7.5 - 1.5 = 6. The ball's first sphere alone would have gone 7.
  EXPECT_FLOAT_EQ(hit.distance, 6.0f) << "the nose strikes first";
  EXPECT_TRUE(host::test::Near(hit.point, {0, 0, 7.5f}));
}

// A sweep whose ball already touches something at the start. place must name that collider
// "Touched", and direction and distance are what is passed to SweepTest.
struct StartCase {
  const char* name;
  std::function<void(test::PhysicsTestScene&)> place;
  Vector3 direction;
  float distance;
  friend void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }
};

class SweepStartTest : public SweepTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SweepStartTest, StartingOutTouchingReportsDistanceZero) {
  Rigidbody& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  // The cases use their own helper scene through this fixture, so what they place lands in the
  // same world as the ball.
  GetParam().place(*this);
  RaycastHit hit;
  ASSERT_TRUE(ball.SweepTest(GetParam().direction, GetParam().distance, hit));
  EXPECT_EQ(hit.collider->Name(), "Touched");
  EXPECT_EQ(hit.distance, 0.0f);
}

// The cases cover moving away from a touching face, starting wholly inside a collider, and a zero
// direction with zero distance, where there is no path and the starting touch must be enough.
INSTANTIATE_TEST_SUITE_P(
    Sweep, SweepStartTest,
    ::testing::Values(StartCase{"BoxFaceMovingAway",
                                [](test::PhysicsTestScene& s) {
                                  // The box's near face is at x = 0.5, exactly on the ball's
                                  // surface.
                                  s.Box("Touched", {1, 0, 0}, {1, 1, 1});
                                },
                                {-1, 0, 0},
                                5},
                      StartCase{"InsideALargerSphere",
                                [](test::PhysicsTestScene& s) {
                                  // The ball reaches at most 0.7 from this centre, well within the
                                  // radius of 2, so the two surfaces do not meet anywhere.
                                  s.Sphere("Touched", {0.2f, 0, 0}, 2);
                                },
                                {0, 0, 1},
                                5},
                      StartCase{"CapsuleCapWithoutMoving",
                                [](test::PhysicsTestScene& s) {
                                  // Its upper cap is centred a unit below the ball.
                                  s.Object("Touched", {0, -1.5f, 0}).AddComponent<host::physics::CapsuleCollider>();
                                },
                                {0, 0, 0},
                                0}),
    [](const ::testing::TestParamInfo<StartCase>& c) { return std::string(c.param.name); });

using BodyMaker = std::function<Rigidbody&(test::PhysicsTestScene&)>;

// A body carrying one collider of type C set up by `shape`, at `position` with `scale`.
template <class C>
BodyMaker BodyWith(Vector3 position, std::function<void(C&)> shape, Vector3 scale = Vector3::One()) {
  // Captures copies, because the maker runs later, inside the test, when the arguments of this
  // call are gone. The scene comes in only then, so cases can be built before any engine exists.
  return [=](test::PhysicsTestScene& s) -> Rigidbody& {
    host::GameObject& object = s.Object("Body", position, {}, scale);
    // The body is added before the collider is, and the collider is shaped last.
    Rigidbody& body = object.AddComponent<Rigidbody>();
    shape(object.AddComponent<C>());
    return body;
  };
}

// The sphere has radius 0.5 before scaling and is left at scale one.
BodyMaker BallBody(Vector3 position) {
  return BodyWith<host::physics::SphereCollider>(position, [](auto& sphere) { sphere.SetRadius(0.5f); });
}

// The height counts both caps, so the capsule reaches 1 from its centre along its axis and 0.25 to
// the side.
BodyMaker CapsuleBody(CapsuleDirection direction) {
  return BodyWith<host::physics::CapsuleCollider>({0, 0, 0}, [direction](auto& capsule) {
    capsule.SetRadius(0.25f);
    capsule.SetHeight(2);
    capsule.SetDirection(direction);
  });
}

// A unit box stretched three times up and turned 45 degrees about y: top face at y = 1.5, its vertical
// edges kHalfDiagonal out along x and z.
std::function<void(test::PhysicsTestScene&)> TurnedTallBox(Vector3 position = {}) {
  // Captures the position by copy, since the returned function runs after this call has ended.
  return [=](test::PhysicsTestScene& s) { s.Box("Target", position, {1, 1, 1}, {0, 45, 0}, {1, 3, 1}); };
}

// Here distance and point are the expected result. The sweep itself is endless, unlike in
// StartCase, where distance is its length.
struct ShapeCase {
  const char* name;
  BodyMaker body;
  std::function<void(test::PhysicsTestScene&)> target;
  Vector3 direction;
  float distance;
  Vector3 point;
  friend void PrintTo(const ShapeCase& c, std::ostream* out) { *out << c.name; }
};

class SweepShapeTest : public SweepTest, public ::testing::WithParamInterface<ShapeCase> {};

// An infinite length must still give a finite distance and point, so no end of the path may enter
// the result. Distances are compared to 1e-4 and points, more loosely, to 1e-3.
TEST_P(SweepShapeTest, StopsWhereTheShapesFirstTouchOnAnEndlessSweep) {
  Rigidbody& body = GetParam().body(*this);
  GetParam().target(*this);
  RaycastHit hit;
  ASSERT_TRUE(body.SweepTest(GetParam().direction, host::Mathf::Infinity, hit));
  EXPECT_EQ(hit.collider->Name(), "Target");
  EXPECT_NEAR(hit.distance, GetParam().distance, 1e-4f);
  EXPECT_TRUE(host::test::Near(hit.point, GetParam().point, 1e-3f));
}

// Each distance is the gap along the path. Onto the corner, the ball's centre stops at 1.5 +
// 0.4613 = 1.9613, so it falls 5 - 1.9613 = 3.0387; onto the top it falls 5 - 1.5 - 0.5 = 3. For
// the crossed capsule, the edge stands at z = 5 - kHalfDiagonal and the radius takes off 0.25,
// leaving 4.75 - kHalfDiagonal.
INSTANTIATE_TEST_SUITE_P(
    Sweep, SweepShapeTest,
    ::testing::Values(
        // Stops on the top corner: 0.9 - kHalfDiagonal across, so sqrt(0.25 - 0.1929^2) above it.
        ShapeCase{"BallOntoTurnedTallBoxCorner",
                  BallBody({0.9f, 5, 0}),
                  TurnedTallBox(),
                  {0, -1, 0},
                  3.03871f,
                  {kHalfDiagonal, 1.5f, 0}},
        ShapeCase{
            "BallOntoTurnedTallBoxTop", BallBody({0.3f, 5, 0}), TurnedTallBox(), {0, -1, 0}, 3.0f, {0.3f, 1.5f, 0}},
        ShapeCase{"BallOntoTurnedTallBoxEdge",
                  BallBody({-5, 0, 0}),
                  TurnedTallBox(),
                  {1, 0, 0},
                  4.5f - kHalfDiagonal,
                  {-kHalfDiagonal, 0, 0}},
        ShapeCase{"BoxOntoTurnedTallBoxEdge",
                  BodyWith<host::physics::BoxCollider>({-5, 0, 0},
                                                       [](auto& box) {
                                                         // The box's flat face meets the upright edge along a
                                                         // whole line one unit tall. The expected point is
                                                         // the middle of that line, at y = 0.
                                                         box.SetSize({1, 1, 1});
                                                       }),
                  TurnedTallBox(),
                  {1, 0, 0},
                  4.5f - kHalfDiagonal,
                  {-kHalfDiagonal, 0, 0}},
        ShapeCase{
            "ScaledBallOntoBox",
            BodyWith<host::physics::SphereCollider>({0, 0, 0}, [](auto& sphere) { sphere.SetRadius(0.5f); }, {2, 2, 2}),
            [](test::PhysicsTestScene& s) {
              // Scaling by 2 makes the ball's radius 1, and the face is at x = 4.5, so it travels
              // 4.5 - 1 = 3.5.
              s.Box("Target", {5, 0, 0}, {1, 1, 1});
            },
            {1, 0, 0},
            3.5f,
            {4.5f, 0, 0}},
        ShapeCase{"CapsuleEndOnOntoBox",
                  CapsuleBody(CapsuleDirection::Z),
                  [](test::PhysicsTestScene& s) {
                    // Led by its cap, the capsule starts with its tip at z = 1 and meets the face
                    // at 4.5 after 3.5.
                    s.Box("Target", {0, 0, 5}, {1, 1, 1});
                  },
                  {0, 0, 1},
                  3.5f,
                  {0, 0, 4.5f}},
        ShapeCase{"CapsuleSideOntoSphere",
                  CapsuleBody(CapsuleDirection::X),
                  [](test::PhysicsTestScene& s) {
                    // The capsule's straight part spans x from -0.75 to 0.75, so its side, not a
                    // cap, meets the sphere at x = 0.4. The distance is 5 - 0.5 - 0.25 = 4.25.
                    s.Sphere("Target", {0.4f, 0, 5}, 0.5f);
                  },
                  {0, 0, 1},
                  4.25f,
                  {0.4f, 0, 4.5f}},
        ShapeCase{"CrossedCapsuleOntoTurnedTallBoxEdge",
                  CapsuleBody(CapsuleDirection::X),
                  TurnedTallBox({0, 0, 5}),
                  {0, 0, 1},
                  4.75f - kHalfDiagonal,
                  {0, 0, 5 - kHalfDiagonal}}),
    [](const ::testing::TestParamInfo<ShapeCase>& c) { return std::string(c.param.name); });

TEST_F(SweepTest, FindsAMovedBodyWhereItWentAfterTheNextFrame) {
  Rigidbody& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  Rigidbody& other = Ball("Other", {0, 0, 5}, 0.5f);
  AddDistantFiller();
  // Lets the world take in the first positions, so the later move must replace an entry that was
  // already in use.
  engine.Tick();
  other.Transform().SetPosition({30, 0, 0});
  engine.Tick();
  RaycastHit hit;
  // Nothing may be left behind at the place the body has left.
  EXPECT_FALSE(ball.SweepTest({0, 0, 1}, 10, hit));
  ASSERT_TRUE(ball.SweepTest({1, 0, 0}, 40, hit));
  EXPECT_EQ(hit.collider->Name(), "Other");
  // 30 less the two radii of 0.5.
  EXPECT_FLOAT_EQ(hit.distance, 29.0f);
}

// The load's box sits on a child and exists before the body does, so adding the body must take
// over colliders already present below its object.
TEST_F(SweepTest, CollidersMoveWithABodyAddedAfterThemAndStayPutOnceItIsGone) {
  Rigidbody& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  host::GameObject& cart = Object("Cart", {0, 0, 5});
  cart.CreateChild("Load").AddComponent<host::physics::BoxCollider>();
  auto& cartBody = cart.AddComponent<Rigidbody>();
  AddDistantFiller();
  cart.Transform().SetPosition({0, 0, 10});
  engine.Tick();
  RaycastHit hit;
  ASSERT_TRUE(ball.SweepTest({0, 0, 1}, 20, hit));
  // The box is one unit wide and now centred at z = 10: 10 - 0.5 - 0.5 = 9.
  EXPECT_FLOAT_EQ(hit.distance, 9.0f);

  cartBody.SetEnabled(false);
  // The load's transform moves along to z = 15, but its collider stays at 10, where it was when
  // the body was disabled. A collider that still followed would give 14.
  cart.Transform().SetPosition({0, 0, 15});
  engine.Tick();
  ASSERT_TRUE(ball.SweepTest({0, 0, 1}, 20, hit));
  EXPECT_FLOAT_EQ(hit.distance, 9.0f) << "without its body the load is static again";
}

TEST_F(SweepTest, StaticColliderIsFoundWherePlacedAfterAddingAndFollowsLaterMovesOnSync) {
  Rigidbody& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  host::GameObject& wall = scene.CreateGameObject("Wall");
  wall.AddComponent<host::physics::BoxCollider>();
  // Placed only after its collider was added and with no tick in between, so the sweep must not
  // use the position the object had when the collider was created.
  wall.Transform().SetPosition({0, 0, 5});
  RaycastHit hit;
  ASSERT_TRUE(ball.SweepTest({0, 0, 1}, 20, hit));
  EXPECT_FLOAT_EQ(hit.distance, 4.0f);

  wall.Transform().SetPosition({0, 0, 10});
  // A tick refreshes the colliders of bodies but not this one, which has none, so the distance is
  // still 4.
  engine.Tick();
  ASSERT_TRUE(ball.SweepTest({0, 0, 1}, 20, hit));
  EXPECT_FLOAT_EQ(hit.distance, 4.0f) << "a static collider stays where it was read";
  // Reads the transforms of static colliders again, so the wall is found at z = 10: 10 - 0.5 - 0.5
  // = 9.
  world.SyncTransforms();
  ASSERT_TRUE(ball.SweepTest({0, 0, 1}, 20, hit));
  EXPECT_FLOAT_EQ(hit.distance, 9.0f);
}

TEST_F(SweepTest, DisabledBodyAndDisabledCollidersSweepNothing) {
  Rigidbody& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  auto& wall = Box("Wall", {0, 0, 5}, {1, 1, 1});
  RaycastHit hit;
  wall.SetEnabled(false);
  EXPECT_FALSE(ball.SweepTest({0, 0, 1}, 20, hit));
  wall.SetEnabled(true);
  // The body itself stays enabled, but it has no other collider, so there is no shape left to
  // sweep.
  ball.GetComponent<host::physics::SphereCollider>()->SetEnabled(false);
  EXPECT_FALSE(ball.SweepTest({0, 0, 1}, 20, hit));
  ball.GetComponent<host::physics::SphereCollider>()->SetEnabled(true);
  // With both colliders enabled again the same sweep hits, so the misses above came from disabling
  // them and not from the layout.
  EXPECT_TRUE(ball.SweepTest({0, 0, 1}, 20, hit));
}

}  // namespace

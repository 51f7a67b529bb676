/*
 * Checks which colliders a sphere query returns and in what order. The fixture's helper runs the
 * query into a reused vector and turns the result into names, so expectations read as lists.
 * Colliders are switched off and on between queries to show how the order follows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsTestScene.h"

namespace {

using host::physics::Collider;
using host::physics::LayerMask;

class OverlapSphereTest : public ::testing::Test, public test::PhysicsTestScene {
 public:
  std::vector<std::string> Overlapping(host::Vector3 center, float radius, LayerMask mask = LayerMask::Everything()) {
    world.OverlapSphere(center, radius, mask, found);
    std::vector<std::string> names;
    for (const Collider* collider : found) names.push_back(collider->Name());
    return names;
  }

  std::vector<Collider*> found;
};

// The query sphere is centred at x = 0.5 and reaches x = 2, while the wall starts at x = 1. The
// post's axis is sqrt(0.5^2 + 1.8^2) = 1.87 away, within 1.5 plus its radius of 0.5.
TEST_F(OverlapSphereTest, ReturnsEachTouchingColliderOnceInTheOrderTheyWereEnabled) {
  host::GameObject& wall = Box("Wall", {3, 0, 0}, {4, 4, 4}).GameObject();
  Sphere("Ball", {0, 0, 0}, 1);
  auto& post = Object("Post", {0, 0, 1.8f}).AddComponent<host::physics::CapsuleCollider>();
  Sphere("Away", {0, 0, -5}, 1);
  Box("Trigger", {0, 0, 0}, {1, 1, 1}).SetIsTrigger(true);
  Sphere("Hidden", {0, 0, 0}, 1).GameObject().SetLayer(5);
  AddDistantFiller();
  const LayerMask allButHidden{~(1u << 5)};
  for (const float cellSize : {0.5f, 2.0f, 50.0f}) {
    SCOPED_TRACE(testing::Message() << "cell size " << cellSize);
    world.SetCellSize(cellSize);
    EXPECT_THAT(Overlapping({0.5f, 0, 0}, 1.5f, allButHidden), ::testing::ElementsAre("Wall", "Ball", "Post"));
  }
  post.SetEnabled(false);
  EXPECT_THAT(Overlapping({0.5f, 0, 0}, 1.5f, allButHidden), ::testing::ElementsAre("Wall", "Ball"));
  wall.SetActive(false);
  // Enabling again puts a collider at the end of the order, so the wall now follows the ball, and
  // the post, enabled after it, comes last.
  wall.SetActive(true);
  post.SetEnabled(true);
  EXPECT_THAT(Overlapping({0.5f, 0, 0}, 1.5f, allButHidden), ::testing::ElementsAre("Ball", "Wall", "Post"));
}

TEST_F(OverlapSphereTest, SphereOfRadiusZeroFindsOnlyCollidersTouchingItsCentre) {
  Box("Crate", {0, 0, 0}, {2, 2, 2}, {0, 0, 45});
  // A square of side 2 turned 45 degrees has its corner sqrt(2) from the centre.
  const float edge = 1.41421356f;
  EXPECT_THAT(Overlapping({edge, 0, 0}, 0), ::testing::ElementsAre("Crate"));
  EXPECT_THAT(Overlapping({edge + 0.01f, 0, 0}, 0), ::testing::IsEmpty());
}

}  // namespace

/*
 * Checks ray casts against a row of colliders along z. The fixture's constructor places them and
 * adds enough distant spheres for queries to go through the grid. Tests then vary reach, mask,
 * origin and layers, reusing one hit that each successful cast fills in.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "host/math/MathTestSupport.h"
#include "host/math/Mathf.h"

namespace {

using host::Ray;
using host::Vector3;
using host::physics::LayerMask;
using host::physics::RaycastHit;

class PhysicsRaycastTest : public ::testing::Test, public test::PhysicsTestScene {
 public:
  // Along z the ray from the origin meets the trigger at 1.5, the crate at 4.5 and the enemy at 9.
  // The trigger is nearest, so a cast that failed to skip it would show at once.
  PhysicsRaycastTest() {
    world.Settings().SetLayerName(8, "Enemy");
    Sphere("Enemy", {0, 0, 10}, 1).GameObject().SetLayer(8);
    Box("Crate", {0, 0, 5}, {1, 1, 1});
    Box("Trigger", {0, 0, 2}, {1, 1, 1}).SetIsTrigger(true);
    AddDistantFiller();
  }
};

TEST_F(PhysicsRaycastTest, HitsTheNearestNonTriggerColliderOnTheMaskWithinReach) {
  const Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;
  ASSERT_TRUE(world.Raycast(ray, 100, LayerMask::Everything(), hit));
  EXPECT_EQ(hit.collider->Name(), "Crate");
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  EXPECT_TRUE(host::test::Near(hit.point, {0, 0, 4.5f}));

  const LayerMask enemies = world.Settings().GetMask("Enemy");
  ASSERT_TRUE(world.Raycast(ray, host::Mathf::Infinity, enemies, hit));
  EXPECT_EQ(hit.collider->Name(), "Enemy");
  EXPECT_FLOAT_EQ(hit.distance, 9.0f);
  // The enemy's surface is at 10 - 1 = 9, just beyond a reach of 8.9.
  EXPECT_FALSE(world.Raycast(ray, 8.9f, enemies, hit));
  EXPECT_FALSE(world.Raycast(Ray({0, 2, 0}, {0, 0, 1}), 100, LayerMask::Everything(), hit));
}

TEST_F(PhysicsRaycastTest, OriginInsideAColliderHitsItAtDistanceZero) {
  RaycastHit hit;
  // The origin is 0.2 from the centre of a sphere of radius 1.
  ASSERT_TRUE(world.Raycast(Ray({0.2f, 0, 10}, {1, 0, 0}), 100, LayerMask::Everything(), hit));
  EXPECT_EQ(hit.collider->Name(), "Enemy");
  EXPECT_EQ(hit.distance, 0.0f);
}

// Colliders are filed by layer: one whose object changes layer is found on its new layer only,
// a body's and a static one's alike.
TEST_F(PhysicsRaycastTest, AColliderThatChangesLayerIsFoundOnItsNewLayerOnly) {
  world.Settings().SetLayerName(9, "Fallen");
  const LayerMask enemies = world.Settings().GetMask("Enemy");
  const LayerMask fallen = world.Settings().GetMask("Fallen");
  const Ray ray({0, 0, 0}, {0, 0, 1});
  RaycastHit hit;
  // Its front, at z = 6.5, lies before the enemy's at 9, so it wins on their shared layer until it
  // leaves it.
  host::physics::Rigidbody& runner = Ball("Runner", {0, 0, 7}, 0.5f);
  runner.GameObject().SetLayer(8);
  engine.Tick();
  ASSERT_TRUE(world.Raycast(ray, 100, enemies, hit));
  EXPECT_EQ(hit.collider->Name(), "Runner");

  runner.GameObject().SetLayer(9);
  // The tick lets the world take in the body's new layer.
  engine.Tick();
  ASSERT_TRUE(world.Raycast(ray, 100, fallen, hit));
  EXPECT_EQ(hit.collider->Name(), "Runner");
  ASSERT_TRUE(world.Raycast(ray, 100, enemies, hit));
  EXPECT_EQ(hit.collider->Name(), "Enemy") << "no longer an enemy";

  // Refers to the collider itself, so later casts may overwrite hit.
  auto& enemy = *hit.collider;
  enemy.GameObject().SetLayer(9);
  // Starting at z = 8 leaves the runner, which ends at 7.5, behind the ray. No tick or re-enabling
  // has happened yet.
  EXPECT_FALSE(world.Raycast(Ray({0, 0, 8}, {0, 0, 1}), 100, enemies, hit)) << "its layer of now decides";
  // Off and on again files the static collider under its new layer.
  enemy.SetEnabled(false);
  enemy.SetEnabled(true);
  ASSERT_TRUE(world.Raycast(Ray({0, 0, 8}, {0, 0, 1}), 100, fallen, hit));
  EXPECT_EQ(hit.collider->Name(), "Enemy");
}

}  // namespace

/*
 * Checks the layer table on its own, without an engine: names, masks built from names, and which
 * layers collide.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/physics/PhysicsSettings.h"

namespace {

using host::physics::PhysicsSettings;

TEST(PhysicsSettingsTest, NamesLayersAndBuildsMasksFromNames) {
  PhysicsSettings settings;
  settings.SetLayerName(8, "Enemy");
  settings.SetLayerName(9, "Player");
  EXPECT_EQ(settings.NameToLayer("Default"), 0);
  EXPECT_EQ(settings.NameToLayer("Enemy"), 8);
  EXPECT_EQ(settings.LayerToName(9), "Player");
  EXPECT_EQ(settings.NameToLayer("Nobody"), -1);
  EXPECT_EQ(settings.NameToLayer(""), -1) << "unnamed layers are not found by the empty name";
  // An unknown name adds no bit and raises no error, so the mask holds bits 8 and 9 alone.
  EXPECT_EQ(settings.GetMask("Enemy", "Player", "Nobody").value, (1u << 8) | (1u << 9));
  EXPECT_TRUE(settings.GetMask("Default").Contains(0));
  EXPECT_FALSE(settings.GetMask("Default").Contains(8));
}

// Written in one order and read in both, then restored in the opposite order, so a pair must be a
// single setting however it is named.
TEST(PhysicsSettingsTest, CollisionMatrixIsSymmetricAndStartsAllColliding) {
  PhysicsSettings settings;
  EXPECT_TRUE(settings.LayersCollide(3, 31));
  settings.SetLayersCollide(3, 31, false);
  EXPECT_FALSE(settings.LayersCollide(3, 31));
  EXPECT_FALSE(settings.LayersCollide(31, 3));
  EXPECT_TRUE(settings.LayersCollide(3, 3));
  settings.SetLayersCollide(31, 3, true);
  EXPECT_TRUE(settings.LayersCollide(3, 31));
}

// Layers run from 0 to 31. Naming or setting one outside throws, while asking whether it collides
// or is in a mask just answers no.
TEST(PhysicsSettingsTest, LayersOutsideTheRangeAreErrorsToSetAndCollideWithNothing) {
  PhysicsSettings settings;
  EXPECT_THROW(settings.SetLayerName(32, "Far"), std::out_of_range);
  EXPECT_THROW(settings.LayerToName(-1), std::out_of_range);
  EXPECT_THROW(settings.SetLayersCollide(0, 32, false), std::out_of_range);
  EXPECT_FALSE(settings.LayersCollide(0, 32));
  EXPECT_FALSE(settings.LayersCollide(-1, 0));
  EXPECT_FALSE(host::physics::LayerMask::Everything().Contains(32));
}

}  // namespace

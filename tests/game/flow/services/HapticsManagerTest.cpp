#include <gtest/gtest.h>

#include "game/flow/services/HapticsManager.h"
#include "game/persistence/StrongboxEntity.h"
#include "support/GameEngine.h"

namespace {

using Tallowick::Strongbox::StrongboxEntity;

class HapticsManagerTest : public ::testing::Test {
 protected:
  void CreateFacade() { scene.CreateGameObject("Haptics").AddComponent<HapticsManager>(); }
  int Played(host::HapticPattern pattern) { return device.PlayedCount(pattern); }

  test::GameEngine fixture;
  host::Scene& scene = fixture.engine.Scenes().CreateScene("Test");
  host::Haptics& device = fixture.engine.Service<host::Haptics>();
};

TEST_F(HapticsManagerTest, AFreshSaveAllowsVibration) {
  CreateFacade();
  HapticsManager::PlayVibration(host::HapticPattern::HeavyImpact);
  EXPECT_EQ(Played(host::HapticPattern::HeavyImpact), 1);
  EXPECT_TRUE(device.IsActive());
}

TEST_F(HapticsManagerTest, ASavedOffSwitchSilencesPatternsAndTheDevice) {
  StrongboxEntity::Save().Settings.isVibrationAllowed = false;
  CreateFacade();
  HapticsManager::PlayMinorHaptic();
  HapticsManager::PlayVibration(host::HapticPattern::MediumImpact);
  EXPECT_FALSE(device.IsActive());
  EXPECT_FALSE(device.LastPlayed().has_value());
}

TEST_F(HapticsManagerTest, EverySwitchWritesTheSave) {
  CreateFacade();
  int writes = 0;
  StrongboxEntity::OnSavedSave().Add(&writes, [&] { ++writes; });
  HapticsManager::SetHapticsEnabled(false);
  HapticsManager::SetHapticsEnabled(true);
  EXPECT_EQ(writes, 2);
  HapticsManager::PlayMinorHaptic();
  EXPECT_EQ(Played(host::HapticPattern::LightImpact), 1);
  EXPECT_TRUE(StrongboxEntity::Save().Settings.isVibrationAllowed);
}

TEST_F(HapticsManagerTest, PatternsPlayBeforeTheFacadeIsCreated) {
  StrongboxEntity::Save().Settings.isVibrationAllowed = false;
  HapticsManager::PlayMinorHaptic();
  EXPECT_EQ(Played(host::HapticPattern::LightImpact), 1);
}

}  // namespace

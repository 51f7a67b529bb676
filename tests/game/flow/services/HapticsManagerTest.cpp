/*
 * Checks that the haptics switch is read from the save, written back to it and obeyed on the way
 * to the hardware. Calls go to static functions of HapticsManager, which pass patterns to the
 * engine's haptics service, which in turn drives an attached device. The saved switch takes effect
 * when the component is created, so the order of setting the save and creating it decides what a
 * test sees.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "game/flow/services/HapticsManager.h"
#include "game/persistence/SaveTestSupport.h"
#include "game/persistence/StrongboxEntity.h"
#include "support/GameEngine.h"
#include "support/ShippedGame.h"

namespace {

using Tallowick::Strongbox::StrongboxEntity;

class HapticsManagerTest : public ::testing::Test {
 protected:
  // The object is active, so adding the component applies the saved switch at once. A test that
  // wants another value must set it in the save before this call.
  void CreateFacade() { scene.CreateGameObject("Haptics").AddComponent<HapticsManager>(); }
  int Played(host::HapticPattern pattern) { return device.PlayedCount(pattern); }

  // Must stay the first member: the scene and the device below are references into its engine, and
  // members are initialised in the order they are declared.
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
  // An empty last pattern shows that neither call got through, whatever its strength.
  EXPECT_FALSE(device.LastPlayed().has_value());
}

TEST_F(HapticsManagerTest, EverySwitchWritesTheSave) {
  CreateFacade();
  int writes = 0;
  // Added after the creation, whose own write is therefore not counted. The address of the counter
  // serves as the listener's key.
  StrongboxEntity::OnSavedSave().Add(&writes, [&] { ++writes; });
  HapticsManager::SetHapticsEnabled(false);
  HapticsManager::SetHapticsEnabled(true);
  EXPECT_EQ(writes, 2);
  // The minor haptic arrives as a light impact, which the next line counts.
  HapticsManager::PlayMinorHaptic();
  EXPECT_EQ(Played(host::HapticPattern::LightImpact), 1);
  EXPECT_TRUE(StrongboxEntity::Save().Settings.isVibrationAllowed);
}

class HapticsCreationTest : public HapticsManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HapticsCreationTest, CreationWritesTheSavedSwitchToTheSaveFileOnce) {
  StrongboxEntity::Save().Settings.isVibrationAllowed = GetParam();
  const std::filesystem::path file = fixture.dataFolder.Path() / "Prog" / "SData.json";
  // Removed so that finding the file later proves that the creation wrote it.
  std::filesystem::remove(file);
  int writes = 0;
  // Added before the creation this time, because the write made by the creation is the one to
  // count.
  StrongboxEntity::OnSavedSave().Add(&writes, [&] { ++writes; });

  CreateFacade();

  EXPECT_EQ(writes, 1);
  ASSERT_TRUE(std::filesystem::exists(file)) << "written even though the value did not change";
  EXPECT_EQ(nlohmann::json::parse(test::ReadSaveText(file))["Settings"]["isVibrationAllowed"], GetParam());
  EXPECT_EQ(device.IsActive(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Switch, HapticsCreationTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "On" : "Off"; });

TEST_F(HapticsManagerTest, PatternsPlayBeforeTheFacadeIsCreated) {
  // The saved switch is off, yet the pattern plays: until a component is created nothing hands the
  // saved value to the device.
  StrongboxEntity::Save().Settings.isVibrationAllowed = false;
  HapticsManager::PlayMinorHaptic();
  EXPECT_EQ(Played(host::HapticPattern::LightImpact), 1);
}

}  // namespace

namespace {

// The start scene holds the facade, and it lives on through the levels, so the saved switch holds.
TEST(ShippedHapticsTest, TheStartScenesFacadeLastsThroughTheLevelsAndKeepsTheSwitch) {
  test::ShippedGame game;
  ASSERT_NE(game.engine.Scenes().FindObjectOfType<HapticsManager>(), nullptr);
  HapticsManager::SetHapticsEnabled(false);
  // Loading a level replaces the start scene. The component must still be found afterwards, and
  // the switch must still be off.
  game.LoadLevel(1);
  ASSERT_NE(game.engine.Scenes().FindObjectOfType<HapticsManager>(), nullptr);
  HapticsManager::PlayVibration(host::HapticPattern::HeavyImpact);
  EXPECT_FALSE(game.engine.Service<host::Haptics>().LastPlayed().has_value()) << "no pattern reaches the device";
  EXPECT_FALSE(Tallowick::Strongbox::StrongboxEntity::Save().Settings.isVibrationAllowed);
}

}  // namespace

namespace {

// The hardware's side of the facade: what reaches it is what would vibrate.
class RecordingDevice final : public host::HapticsDevice {
 public:
  bool Play(host::HapticPattern pattern) override {
    // Keeps the order of arrival, so a test can compare the whole sequence and not just a count.
    played.push_back(pattern);
    return true;
  }
  std::vector<host::HapticPattern> played;
};

class HapticsDeviceTest : public ::testing::TestWithParam<bool> {
 protected:
  HapticsDeviceTest() { device.SetDevice(&hardware); }
  // Detached here because the hardware is declared after the engine fixture and so is destroyed
  // before it; the service would otherwise hold a dangling pointer.
  ~HapticsDeviceTest() override { device.SetDevice(nullptr); }

  test::GameEngine fixture;
  host::Haptics& device = fixture.engine.Service<host::Haptics>();
  RecordingDevice hardware;
};

TEST_P(HapticsDeviceTest, ThePatternsReachTheHardwareOnlyWhileTheSwitchIsOn) {
  fixture.engine.Scenes().CreateScene("Test").CreateGameObject("Haptics").AddComponent<HapticsManager>();
  // Set after the creation, so this run covers a switch changed during play rather than one read
  // from the save.
  HapticsManager::SetHapticsEnabled(GetParam());
  HapticsManager::PlayVibration(host::HapticPattern::HeavyImpact);
  HapticsManager::PlayMinorHaptic();

  if (GetParam()) {
    // Both patterns arrive once each and in the order of the calls, the heavy one first.
    EXPECT_EQ(hardware.played,
              (std::vector<host::HapticPattern>{host::HapticPattern::HeavyImpact, host::HapticPattern::LightImpact}));
  } else {
    EXPECT_TRUE(hardware.played.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Switch, HapticsDeviceTest, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "On" : "Off"; });

}  // namespace

/*
 * Exercises the wallet's persistent and temporary amounts inside a loaded level, so that level
 * loads, on-screen texts and the save take part. The fixture loads the start scene and the first
 * level, then begins counting save writes; tests change amounts and compare the journal of
 * listener calls, the texts and the save. Temporary amounts last until the next level load, while
 * changes to persistent ones are written to the save. Further fixtures try empty names and a scene
 * that authors its own amounts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "game/economy/ResourceContainer.h"
#include "game/economy/ResourceFieldText.h"
#include "game/persistence/StrongboxEntity.h"
#include "host/core/Errors.h"
#include "support/LevelRig.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Tallowick::Strongbox::StrongboxEntity;

// The wallet of the start scene, with the first level loaded; `walletFields` author its containers.
class WalletTest : public ::testing::Test {
 protected:
  explicit WalletTest(const std::string& walletFields = "")
      : rig({"levels/Level1", "levels/Level2", "levels/Level3"}, false, walletFields) {}

  void SetUp() override {
    rig.LoadStart();
    rig.levels->LoadLevel(0);
    rig.engine.RunFrames(2);
    wallet = rig.wallet;
    // Subscribing after the level has loaded keeps writes made during loading out of the count.
    StrongboxEntity::OnSavedSave().Add(this, [this] { ++saveWrites; });
  }
  // Journals each call of a listener as "name=value".
  std::function<void(int)> Listener(const std::string& name) {
    // `name` is captured by value, since the reference parameter may be gone by the time the
    // listener runs.
    return [this, name](int value) { heard.push_back(name + "=" + std::to_string(value)); };
  }

  test::LevelRig rig;
  PlayerResourcesManager* wallet = nullptr;
  std::vector<std::string> heard;
  int saveWrites = 0;
};

TEST_F(WalletTest, AddingToBothSetsTwiceCallsThePersistentListenersAndWritesTheSaveEachTime) {
  EXPECT_EQ(wallet->GetValueTemp("coin"), 0);
  EXPECT_EQ(wallet->GetValuePers("coin"), 0);
  wallet->AddCallbackPers("coin", this, Listener("pers"));
  // The second argument is the key a listener is removed by; `&heard` merely serves as a key
  // different from `this`.
  wallet->AddCallbackTemp("coin", &heard, Listener("temp"));

  wallet->AddValueBoth("coin", 5);
  wallet->AddValueBoth("coin", 5);

  EXPECT_EQ(wallet->GetValueTemp("coin"), 10);
  EXPECT_EQ(wallet->GetValuePers("coin"), 10);
  // Listeners receive the new total, not the amount added, and the temporary set is raised before
  // the persistent one.
  EXPECT_THAT(heard, ElementsAre("temp=5", "pers=5", "temp=10", "pers=10"));
  EXPECT_EQ(saveWrites, 2);
  EXPECT_EQ(*StrongboxEntity::Save().resources.TryGetValue("coin"), 10);
  EXPECT_THAT(rig.SaveFile(), HasSubstr(R"("_keys":["coin"],"_values":[10])"));
}

TEST_F(WalletTest, SettingAPersistentAmountToItsValueStillCallsListenersAndWrites) {
  wallet->SetValuePers("coin", 3);
  wallet->AddCallbackPers("coin", this, Listener("pers"));
  // The first SetValuePers has written the save too, so the count restarts to cover only the
  // repeated one.
  saveWrites = 0;

  wallet->SetValuePers("coin", 3);

  EXPECT_THAT(heard, ElementsAre("pers=3"));
  EXPECT_EQ(saveWrites, 1);
}

TEST_F(WalletTest, RemovedListenersAreNotCalledAndRemovingAnUnknownOneDoesNothing) {
  wallet->AddCallbackPers("coin", this, Listener("pers"));
  wallet->AddCallbackTemp("coin", this, Listener("temp"));
  wallet->RemoveCallbackPers("coin", this);
  wallet->RemoveCallbackTemp("coin", this);
  wallet->RemoveCallbackPers("gem", this);
  wallet->RemoveCallbackTemp("gem", this);

  wallet->AddValueBoth("coin", 1);

  EXPECT_THAT(heard, ::testing::IsEmpty());
}

TEST_F(WalletTest, EveryLevelLoadDropsTheTemporaryAmountsAndListenersButKeepsThePersistentOnes) {
  wallet->AddValueBoth("coin", 15);
  wallet->AddCallbackTemp("coin", this, Listener("temp"));
  EXPECT_EQ(rig.TextOf("Earned"), "15 <sprite=0>");
  EXPECT_EQ(rig.TextOf("Coins"), "15");

  // The two passes load a level by both routes, a restart and then the next level. They add 3 and
  // then 4, so an amount left over from the first pass would make the second text read 7.
  for (int load = 0; load < 2; ++load) {
    if (load == 0) rig.levels->RestartLevel(true);
    if (load == 1) rig.levels->LoadNextLevel();
    EXPECT_EQ(wallet->GetValueTemp("coin"), 0) << "cleared as the load begins";
    rig.engine.RunFrames(2);
    wallet->AddValueTemp("coin", 3 + load);
    EXPECT_EQ(rig.TextOf("Earned"), std::to_string(3 + load) + " <sprite=0>") << "the new scene's text listens again";
  }

  // The listener was added before the first load, so hearing any of the later additions would mean
  // that it had survived.
  EXPECT_THAT(heard, ::testing::IsEmpty());
  EXPECT_EQ(wallet->GetValuePers("coin"), 15);
  EXPECT_EQ(rig.TextOf("Coins"), "15");
}

TEST_F(WalletTest, AListenerThatStartsALoadMayClearItsOwnList) {
  // The restart drops the temporary listeners while they are still being called, so the raise must
  // not depend on the live list: the second listener still gets its 1.
  wallet->AddCallbackTemp("coin", this, [this](int) { rig.levels->RestartLevel(false); });
  wallet->AddCallbackTemp("coin", &heard, Listener("second"));

  wallet->SetValueTemp("coin", 1);
  rig.engine.RunFrames(2);

  EXPECT_THAT(heard, ElementsAre("second=1")) << "raised on the list it had";
  EXPECT_EQ(wallet->GetValueTemp("coin"), 0);
  EXPECT_EQ(rig.game.log.Count(host::LogLevel::Error), 0);
}

TEST_F(WalletTest, AmountTextsFollowOnlyWhileEnabled) {
  auto* coins = rig.engine.Scenes().FindObjectOfType<ResourceFieldText>();
  coins->SetEnabled(false);
  wallet->SetValuePers("coin", 4);
  // A disabled text keeps what it last showed; enabling it reads the current amount at once,
  // without waiting for another change.
  EXPECT_EQ(rig.TextOf("Coins"), "0");

  coins->SetEnabled(true);
  EXPECT_EQ(rig.TextOf("Coins"), "4");
  wallet->AddValuePers("coin", 2);
  EXPECT_EQ(rig.TextOf("Coins"), "6");
}

TEST_F(WalletTest, AdditionsWrapAroundInsteadOfOverflowing) {
  wallet->SetValuePers("coin", INT_MAX);
  // 2147483647 + 1 has to give -2147483648. Signed overflow is undefined in C++, so a plain int
  // addition could not promise this result.
  wallet->AddValuePers("coin", 1);
  EXPECT_EQ(wallet->GetValuePers("coin"), INT_MIN);
}

struct EmptyNameCase {
  const char* operation;
  std::function<void(PlayerResourcesManager&)> call;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside WalletTest's.
class WalletNameTest : public WalletTest, public ::testing::WithParamInterface<EmptyNameCase> {};

TEST_P(WalletNameTest, APersistentChangeOrListenerWithAnEmptyNameIsAnArgumentErrorAndChangesNothing) {
  try {
    GetParam().call(*wallet);
    FAIL() << "no error";
  } catch (const host::ArgumentException& error) {
    EXPECT_EQ(error.ParamName(), "resName");
  }

  EXPECT_FALSE(StrongboxEntity::Save().resources.ContainsKey(""));
  // This matters for AddValueBoth: the temporary set accepts an empty name by itself, so the name
  // has to be rejected before either half is changed.
  EXPECT_EQ(wallet->GetValueTemp(""), 0);
  EXPECT_EQ(saveWrites, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, WalletNameTest,
    ::testing::Values(EmptyNameCase{"SetValuePers", [](PlayerResourcesManager& w) { w.SetValuePers("", 1); }},
                      EmptyNameCase{"AddValuePers", [](PlayerResourcesManager& w) { w.AddValuePers("", 1); }},
                      EmptyNameCase{"AddValueBoth", [](PlayerResourcesManager& w) { w.AddValueBoth("", 1); }},
                      EmptyNameCase{"AddCallbackPers",
                                    [](PlayerResourcesManager& w) { w.AddCallbackPers("", &w, [](int) {}); }}),
    [](const auto& param) { return std::string(param.param.operation); });

TEST_F(WalletTest, TemporaryOperationsTakeAnEmptyName) {
  wallet->AddValueTemp("", 2);
  wallet->AddCallbackTemp("", this, Listener("empty"));
  // The listener came after the 2 was added, and setting replaces the amount, so it hears a single
  // 5 and not 7.
  wallet->SetValueTemp("", 5);
  EXPECT_THAT(heard, ElementsAre("empty=5"));
}

// A wallet whose scene authors amounts into both containers, over a save that holds some.
class AuthoredWalletTest : public WalletTest {
 protected:
  AuthoredWalletTest()
      : WalletTest(R"(, "persistentRes": {"values": [["coin", 50], ["gem", 2]]},
                        "temporaryRes": {"isReturnsDefaultForUndef": false, "values": [["star", 1]]})") {
    // The base constructor has built the rig by now and SetUp has yet to load the start scene, so
    // the wallet finds 7 coins already saved when its scene authors 50.
    StrongboxEntity::Save().SetResourceValue("coin", 7);
  }
};

TEST_F(AuthoredWalletTest, SavedAmountsReplaceAuthoredOnesAndOthersKeepTheirAuthoredValue) {
  EXPECT_EQ(wallet->GetValuePers("coin"), 7);
  EXPECT_EQ(wallet->GetValuePers("gem"), 2);
  EXPECT_FALSE(StrongboxEntity::Save().resources.ContainsKey("gem")) << "until it first changes";
}

TEST_F(AuthoredWalletTest, AContainerWithoutDefaultsRejectsAnUnknownName) {
  // Setting an amount makes the name known, so reading it works even in a container that refuses
  // unknown names.
  wallet->SetValueTemp("coin", 4);
  EXPECT_EQ(wallet->GetValueTemp("coin"), 4);
  try {  // authored, then dropped by the level load

    wallet->GetValueTemp("star");
    FAIL() << "no error";
  } catch (const host::ArgumentOutOfRangeException& error) {
    EXPECT_EQ(error.ParamName(), "resName");
  }
}

}  // namespace

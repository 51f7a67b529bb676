/*
 * Runs a level with two enemies, a crate and a player, and checks the bars that follow them: who
 * gets one, when it shows, where it sits and in which order things are ticked. Damage goes into a
 * unit's health system, frames are run, and the bar's visibility, fill and screen position are
 * read back. A frame lasts 0.1 s here, so ten frames make up the second a bar stays up after a
 * hit.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HealthBarSupport.h"
#include "game/flow/services/CameraController.h"
#include "game/health/IOnTickUpdater.h"
#include "host/content/TypeBuilder.h"
#include "host/scene/Transform.h"

namespace {

using health_test::Fill;
using health_test::ScreenPosition;
using health_test::Shown;

TEST(UnitHealthbarHandOutTest, EnemiesInRosterOrderThenPropsThenThePlayerEachGetAHiddenBar) {
  health_test::BarLevel level;
  std::vector<std::string> followed;
  for (const host::Ref<UnitHealthbar>& bar : level.initer->Healths()) {
    followed.push_back(bar->HealthSystem()->GameObject().Name());
    EXPECT_FALSE(Shown(*bar)) << "a full health shows no bar";
    EXPECT_EQ(bar->GameObject().Parent()->Name(), "Bars");
  }
  std::vector<std::string> roster;
  for (const auto& enemy : level.roster->RegisteredEnemies) roster.push_back(enemy->GameObject().Name());
  // The matcher below indexes roster[0] and roster[1], so the count must be settled first. The
  // enemies' order comes from the roster and is not fixed by name.
  ASSERT_EQ(roster.size(), 2u);
  EXPECT_THAT(followed, ::testing::ElementsAre(roster[0], roster[1], "Crate", "Player"));
  // The player is served last, so back() is its bar, which must come from the player's own kind
  // and not from the one enemies and props share.
  const auto* playerKind = level.initer->Healths().back()->GetComponent<Quillworks::ObjectPool::PoolInformation>();
  EXPECT_EQ(playerKind->Data, level.initer->_playerHealthBarData);
}

// One hit on the Orc, which starts with 100 health: the damage is 100 - healthLeft, so 20 left
// means a hit of 80. The fill is compared only when shownAtOnce is true.
struct VisibilityCase {
  const char* name;
  float healthLeft;
  bool shownAtOnce;
  float fill;
  bool shownAfterOneSecond;
};

class UnitHealthbarVisibilityTest : public ::testing::TestWithParam<VisibilityCase> {
 protected:
  health_test::BarLevel level;
};

TEST_P(UnitHealthbarVisibilityTest, AHitShowsTheBarForItsTimeUnlessHealthIsLowOrGone) {
  const VisibilityCase& c = GetParam();
  HealthSystemLogic::HealthSystem& orc = level.HealthOf("Orc");
  UnitHealthbar& bar = level.Bar("Orc");
  orc.TakeDamage(100.0f - c.healthLeft);
  EXPECT_EQ(Shown(bar), c.shownAtOnce);
  if (c.shownAtOnce) {
    EXPECT_FLOAT_EQ(Fill(bar), c.fill);
  }
  level.engine.RunFrames(9);
  EXPECT_EQ(Shown(bar), c.shownAtOnce) << "0.9 s after the hit";
  level.engine.RunFrames(1);
  EXPECT_EQ(Shown(bar), c.shownAfterOneSecond) << "1 s after the hit";
  level.engine.RunFrames(30);
  EXPECT_EQ(Shown(bar), c.shownAfterOneSecond) << "nothing changed since";
}

// The low-health range includes 25 of 100: at 20 and 25 the bar stays after its second is up, at
// 80 it hides. At 0 it does not show at all, so being dead wins over being low.
INSTANTIATE_TEST_SUITE_P(Cases, UnitHealthbarVisibilityTest,
                         ::testing::Values(VisibilityCase{"Hit to 80", 80.0f, true, 0.8f, false},
                                           VisibilityCase{"Hit to 20", 20.0f, true, 0.2f, true},
                                           VisibilityCase{"Hit to 25", 25.0f, true, 0.25f, true},
                                           VisibilityCase{"Hit to 0", 0.0f, false, 0.0f, false}),
                         [](const ::testing::TestParamInfo<VisibilityCase>& c) {
                           std::string name = c.param.name;
                           // GoogleTest does not accept spaces in a parameter name, so "Hit to 80"
                           // becomes "Hitto80".
                           std::erase(name, ' ');
                           return name;
                         });

// In game time: a hit at 0 s, a pause at 0.5 s that adds nothing, a second hit at 0.5 s leaving
// 100 - 20 - 70 = 10, still shown at 0.9 s and gone at 1.0 s. A low hit alone would have kept the
// bar up, so the hiding comes from the first hit's timer.
TEST(UnitHealthbarTimerTest, ALowHitKeepsTheTimerOfAnEarlierHitAndAPausedGameFreezesIt) {
  health_test::BarLevel level;
  HealthSystemLogic::HealthSystem& orc = level.HealthOf("Orc");
  UnitHealthbar& bar = level.Bar("Orc");
  orc.TakeDamage(20.0f);
  level.engine.RunFrames(5);
  level.engine.Time().SetTimeScale(0.0f);
  level.engine.RunFrames(50);
  EXPECT_TRUE(Shown(bar)) << "hide timers stand still while the game is paused";
  level.engine.Time().SetTimeScale(1.0f);
  orc.TakeDamage(70.0f);
  level.engine.RunFrames(4);
  EXPECT_TRUE(Shown(bar));
  EXPECT_FLOAT_EQ(Fill(bar), 0.1f);
  level.engine.RunFrames(1);
  EXPECT_FALSE(Shown(bar)) << "the first hit's timer ran out; the low hit started none";
}

// Only bars on show are stepped: one that has hidden again must be stepped again from its next hit,
// once a frame.
TEST(UnitHealthbarTimerTest, ABarHiddenAgainShowsForItsFullTimeAtTheNextHit) {
  health_test::BarLevel level;
  HealthSystemLogic::HealthSystem& orc = level.HealthOf("Orc");
  UnitHealthbar& bar = level.Bar("Orc");
  // The hits leave 95, 90 and 85, above the low-health range, so the timer hides the bar each
  // time. A bar stepped twice a frame would be gone after five frames and fail the check at nine.
  for (int hit = 1; hit <= 3; ++hit) {
    orc.TakeDamage(5.0f);
    level.engine.RunFrames(9);
    EXPECT_TRUE(Shown(bar)) << "0.9 s after hit " << hit;
    level.engine.RunFrames(1);
    EXPECT_FALSE(Shown(bar)) << "1 s after hit " << hit;
    level.engine.RunFrames(5);
  }
}

TEST(UnitHealthbarPlacementTest, AShownBarFollowsItsUnitOnTheScreenAndAHiddenOneStaysPut) {
  health_test::BarLevel level;
  UnitHealthbar& bar = level.Bar("Crate");
  host::Transform& crate = level.crate->Transform();
  const host::Vector3 before = ScreenPosition(bar);
  // The crate is still at full health, so this move happens while its bar is hidden; only the hit
  // further down makes a tick place the bar.
  crate.SetPosition({-1, 0, 6});
  level.engine.Tick();
  EXPECT_EQ(ScreenPosition(bar), before) << "hidden bars are not placed";
  level.HealthOf("Crate").TakeDamage(10.0f);
  level.engine.Tick();
  const host::Vector3 expected = CameraController::MainCamera()->WorldToScreenPoint(crate.Position());
  EXPECT_NEAR(ScreenPosition(bar).x, expected.x, 1e-3f);
  EXPECT_NEAR(ScreenPosition(bar).y, expected.y, 1e-3f);
  crate.SetPosition({1, 0, 8});
  level.engine.Tick();
  const host::Vector3 moved = CameraController::MainCamera()->WorldToScreenPoint(crate.Position());
  EXPECT_NEAR(ScreenPosition(bar).x, moved.x, 1e-3f);
  EXPECT_NEAR(ScreenPosition(bar).y, moved.y, 1e-3f);
}

// Both units are hit so that both bars are on show and stepped. If the crate's bar failed on its
// destroyed unit and ended the round of ticks, the player's bar would not move.
TEST(UnitHealthbarPlacementTest, ABarOutlivingItsUnitBreaksNoBarTickedAfterIt) {
  health_test::BarLevel level;
  level.HealthOf("Crate").TakeDamage(10.0f);
  level.HealthOf("Player").TakeDamage(1.0f);
  host::Destroy(level.crate->GameObject());
  level.engine.Tick();
  UnitHealthbar& playerBar = level.Bar("Player");  // ticked after the crate's bar
  const host::Vector3 before = ScreenPosition(playerBar);
  level.player->Transform().SetPosition({0, 0, -2});
  level.engine.Tick();
  EXPECT_NE(ScreenPosition(playerBar), before);
  EXPECT_EQ(level.game.log.Count(host::LogLevel::Error), 0);
}

// Counts its ticks, and how many of them came after the unit bars had been placed that frame.
class TickProbe : public host::Component, public IOnTickUpdater {
 public:
  void TickUpdate() override {
    ++ticks;
    // A position that differs from the one stored at the previous tick means the bar was placed in
    // between. Storing the new one at once keeps a second tick in the same frame from counting it
    // again.
    if (watched && ScreenPosition(*watched) != placedAt) ++afterBars;
    placedAt = watched ? ScreenPosition(*watched) : host::Vector3{};
  }
  int ticks = 0;
  int afterBars = 0;
  UnitHealthbar* watched = nullptr;
  host::Vector3 placedAt;

 protected:
  bool TakesFrameSteps() const override { return false; }
};

TEST(EnemyHealthBarsIniterTest, ListedTickersAreTickedEveryFrameAfterTheBarsAndOtherObjectsAreSkipped) {
  health_test::BarLevel level(R"({"name": "Ticker", "$id": "ticker", "components": [{"$type": "TickProbe"}]},
                                  {"name": "Plain", "$id": "plain"},)",
                              R"({"$ref": "ticker"}, {"$ref": "plain"}, {"$ref": "ticker"})",
                              [](test::GameEngine& game) { game.Types().Component<TickProbe>("TickProbe"); });
  auto* probe = level.engine.Scenes().FindObjectOfType<TickProbe>();
  ASSERT_NE(probe, nullptr);
  const int before = probe->ticks;
  EXPECT_EQ(before, 2) << "listed twice, ticked twice a frame";
  probe->watched = &level.Bar("Crate");
  // Starting from the position before the hit, the frame's two ticks add 1 and 0. Tickers run
  // ahead of the bars would add nothing.
  probe->placedAt = ScreenPosition(*probe->watched);
  level.HealthOf("Crate").TakeDamage(10.0f);
  level.engine.Tick();
  EXPECT_EQ(probe->ticks, before + 2);
  EXPECT_EQ(probe->afterBars, 1) << "the bar had been placed before the first tick of the frame";
}

// Handing out again appends to the list: the four bars already there plus the player's, whose kind
// still has a template, make five. The two enemies and the crate cost one logged error each.
TEST(EnemyHealthBarsIniterTest, ABarKindWithoutTemplateCostsOnlyItsBars) {
  health_test::BarLevel level;
  level.initer->_healthBarData = &level.game.KindWithoutTemplate<Quillworks::ObjectPool::PoolableObjectData>(
      "pool/Hollow", "Quillworks::ObjectPool::PoolableObjectData");
  const std::size_t before = level.initer->Healths().size();
  EXPECT_NO_THROW(level.initer->InitHealthBars());
  EXPECT_EQ(level.initer->Healths().size(), before + 1) << "the player's bar, after the enemies' and the crate's";
  EXPECT_EQ(level.game.log.Count(host::LogLevel::Error), 3);
}

}  // namespace

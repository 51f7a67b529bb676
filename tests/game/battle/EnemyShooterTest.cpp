/*
 * Runs enemy attacks frame by frame in a small level and checks when their events come, where the
 * throws go, which projectile each uses and what cuts an attack short. An attack starts in Shoot,
 * throws after a wind-up of three frames and completes four frames later. Most tests use
 * RecordingShooter, which replaces the throw with a record of target and projectile kind; the last
 * one throws from a real pool. Events are journalled with the fixture's frame counter, so time has
 * to advance through Frames for the numbers to be right.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/EnemiesController.h"
#include "game/battle/EnemyShooterComponent.h"
#include "game/player/PlayerEntity.h"
#include "game/player/ProjectileBase.h"
#include "game/uikit/ObjectPoolController.h"
#include "host/content/SceneFiles.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenManager.h"
#include "support/GameEngine.h"

namespace {

using host::Vector3;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Has to equal the position of the "Aim" child in the level file below, since the expected targets
// are worked out from it.
constexpr Vector3 kAim{0, 1, -2};
constexpr Vector3 kHand{0, 2, 6};

// Records where and what it throws instead of taking projectiles from a pool.
class RecordingShooter : public EnemyShooterComponent {
 public:
  using EnemyShooterComponent::defaultAmmo;
  using EnemyShooterComponent::isUsesSpecialAmmo;
  using EnemyShooterComponent::missChance;
  using EnemyShooterComponent::missMagnitudeLimits;
  using EnemyShooterComponent::sourceOfShooting;

  // Both lists grow together, so the same index in targets and kinds describes one throw. The base
  // method is not called, so no pool is needed.
  void ShootAt(Vector3 targetPos) override {
    targets.push_back(targetPos);
    kinds.push_back(CurrentProjData());
  }

  std::vector<Vector3> targets;
  std::vector<const ProjectilePoolData*> kinds;
};

// Throws for real, from the pool.
class ThrowingShooter : public EnemyShooterComponent {
 public:
  using EnemyShooterComponent::defaultAmmo;
  using EnemyShooterComponent::missChance;
  using EnemyShooterComponent::sourceOfShooting;
};

// A level with the player (attacked at kAim) and the roster; enemy shooters find both when enabled.
class EnemyShooterTest : public ::testing::Test {
 protected:
  EnemyShooterTest() {
    for (const char* kind : {"Stone", "Bomb", "Other"}) {
      game.AddFile(std::string("templates/") + kind, R"({"template": {"name": "Ball", "components": [
        {"$type": "ProjectileBase"}, {"$type": "host::physics::Rigidbody"}]}})");
      game.AddFile(
          std::string("pool/") + kind,
          std::string(R"({"$type": "ProjectilePoolData", "initCount": 1, "prefab": "templates/)") + kind + "\"}");
    }
    game.AddFile("scenes/Level", R"({"scene": [
      {"name": "Player", "$id": "player", "components": [
        {"$type": "HealthSystemLogic::HealthSystem"},
        {"$type": "PlayerEntity", "health": {"$ref": "player"}, "attackedPoint": {"$ref": "aim"}}],
       "children": [{"name": "Aim", "$id": "aim", "transform": {"position": [0, 1, -2]}}]},
      {"name": "Roster", "components": [{"$type": "EnemiesController"}]}]})");
    host::content::RegisterSceneFiles(engine);
    engine.Scenes().LoadSceneAsync("scenes/Level");
    engine.Tick();
    scene = engine.Scenes().FindSceneByPath("scenes/Level");
    if (scene == nullptr) throw std::runtime_error("the level did not load");
  }

  // Tests compare these pointers to tell kinds apart, which relies on Load giving the same object
  // for the same path.
  const ProjectilePoolData* Kind(const std::string& name) { return &game.Load<ProjectilePoolData>("pool/" + name); }
  // Valid only while the roster exists, so the test without a roster calls it once, to destroy it.
  EnemiesController& Roster() { return *engine.Scenes().FindObjectOfType<EnemiesController>(); }
  void SetSettings(float chance, std::vector<const ProjectilePoolData*> specials) {
    Roster().SetEnemySettings({chance, std::move(specials)});
  }

  // An enemy shooter throwing stones from kHand, enabled after `setUp`.
  template <class SetUp>
  RecordingShooter& MakeShooter(SetUp setUp) {
    host::GameObject& object = scene->CreateGameObject("Enemy");
    // The object stays inactive until its fields are set, because the shooter reads its settings
    // and takes up its default projectile when first enabled. setUp runs last, so it can override
    // the hand and the stone given here.
    object.SetActive(false);
    auto& shooter = object.AddComponent<RecordingShooter>();
    host::GameObject& hand = object.CreateChild("Hand");
    hand.Transform().SetPosition(kHand);
    shooter.sourceOfShooting = &hand.Transform();
    shooter.defaultAmmo = Kind("Stone");
    setUp(shooter);
    object.SetActive(true);
    return shooter;
  }
  RecordingShooter& MakeShooter() {
    return MakeShooter([](RecordingShooter&) {});
  }
  int Flying() {
    std::vector<ProjectileBase*> flying;
    engine.Scenes().FindObjectsOfType(flying);
    return static_cast<int>(flying.size());
  }
  // Journals the shooter's events with the frame they came in.
  void Watch(EnemyShooterComponent& shooter) {
    shooter.OnAttackStarted.Add(this, [this] { Note("started"); });
    shooter.OnAttackFired.Add(this, [this] { Note("fired"); });
    shooter.OnAttackComplete.Add(this, [this] { Note("complete"); });
  }
  void Note(const std::string& what) { journal.push_back(what + " " + std::to_string(frame)); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The counter goes up before the tick, so an event raised during the third tick is stamped
      // 3. Events raised between ticks carry the last frame, as with "started 7" for an attack
      // begun after seven frames.
      ++frame;
      engine.Tick();
    }
  }
  // Runs `count` whole attacks one after another (0.7 s each with the default delays).
  void Attacks(EnemyShooterComponent& shooter, int count) {
    for (int i = 0; i < count; ++i) {
      shooter.Shoot(nullptr);
      Frames(7);
    }
  }

  // Nothing in these scenes is expected to fail.
  void TearDown() override { EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0); }

  test::GameEngine game;
  host::Engine& engine = game.engine;
  host::Scene* scene = nullptr;
  std::vector<std::string> journal;
  int frame = 0;
};

// The callback given to Shoot runs after the ordinary subscribers, even one added later, which is
// the reverse of the order in EnemyMovementComponent. The second attack repeats the same timing
// from frame 7 without it: 7 + 3 = 10 and 7 + 7 = 14.
TEST_F(EnemyShooterTest, AnAttackFiresAfterTheWindUpAndCompletesAfterTheRecoveryThenRunsItsOnceOnlyAction) {
  RecordingShooter& shooter = MakeShooter([](RecordingShooter& s) { s.missChance = 0; });
  Watch(shooter);
  shooter.OnAttackComplete.Add(this, [this] { Note("later complete subscriber"); });

  shooter.Shoot([this] { Note("once-only"); });
  Frames(7);
  shooter.Shoot(nullptr);
  Frames(7);

  EXPECT_THAT(journal, ElementsAre("started 0", "fired 3", "complete 7", "later complete subscriber 7", "once-only 7",
                                   "started 7", "fired 10", "complete 14", "later complete subscriber 14"));
  EXPECT_THAT(shooter.targets, ElementsAre(kAim, kAim));
}

// At the first start the current kind is still the default stone, and the bomb is chosen
// afterwards. At the second start it is still that bomb, although this attack goes on to throw a
// stone.
TEST_F(EnemyShooterTest, TheAttackStartsBeforeItsProjectileIsChosen) {
  SetSettings(100, {Kind("Bomb")});
  RecordingShooter& shooter = MakeShooter();
  std::vector<const ProjectilePoolData*> atStart;
  shooter.OnAttackStarted.Add(this, [&] { atStart.push_back(shooter.CurrentProjData()); });
  Attacks(shooter, 2);
  EXPECT_THAT(atStart, ElementsAre(Kind("Stone"), Kind("Bomb")));
}

struct InterruptCase {
  const char* name;
  int afterFrames;
  std::vector<std::string> journal;
};

class EnemyShooterInterruptTest : public EnemyShooterTest, public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(EnemyShooterInterruptTest, EndsTheAttackAtOnceWithNoFurtherEventsAndDropsTheOnceOnlyActions) {
  RecordingShooter& shooter = MakeShooter([](RecordingShooter& s) { s.missChance = 0; });
  Watch(shooter);
  shooter.Shoot([this] { Note("once-only"); });
  Frames(GetParam().afterFrames);
  shooter.Interrupt();
  Frames(10);
  EXPECT_EQ(journal, GetParam().journal);
  // The journal holds one start plus one entry for a throw that was made, so its size less one is
  // the number of throws: 0 in the wind-up case, 1 in the recovery case.
  EXPECT_EQ(shooter.targets.size(), GetParam().journal.size() - 1);

  shooter.Shoot(nullptr);
  Frames(7);
  // A callback left over from the interrupted attack would run after the complete event and be the
  // last entry. For the wind-up case the last entry is "complete 19", from 2 + 10 + 7 frames.
  EXPECT_EQ(journal.back(), "complete " + std::to_string(frame))
      << "the next attack completes without the dropped action";
}

INSTANTIATE_TEST_SUITE_P(EnemyShooter, EnemyShooterInterruptTest,
                         ::testing::Values(InterruptCase{"DuringTheWindUp", 2, {"started 0"}},
                                           InterruptCase{"DuringTheRecovery", 5, {"started 0", "fired 3"}}),
                         [](const ::testing::TestParamInfo<InterruptCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(EnemyShooterTest, DisablingAndKillingTheShootersTweensEndTheAttackToo) {
  RecordingShooter& shooter = MakeShooter();
  Watch(shooter);
  shooter.Shoot([this] { Note("once-only"); });
  Frames(1);
  shooter.SetEnabled(false);
  Frames(7);
  shooter.SetEnabled(true);
  shooter.Shoot(nullptr);
  Frames(1);
  // The attack is a single tween owned by the shooter, so the count is 1. Killing it before the
  // third frame means that no throw, event or callback follows.
  EXPECT_EQ(engine.Service<host::tween::TweenManager>().KillAll(&shooter), 1);
  Frames(7);
  EXPECT_THAT(journal, ElementsAre("started 0", "started 8"));
  EXPECT_THAT(shooter.targets, IsEmpty());
}

// Of the three wind-up frames one passes before the stop and two after it, so the throw comes in
// frame 1 + 10 + 2 = 13 and the end four frames later, in 17.
TEST_F(EnemyShooterTest, TheAttackWaitsWhileTimeIsStopped) {
  RecordingShooter& shooter = MakeShooter();
  Watch(shooter);
  shooter.Shoot(nullptr);
  Frames(1);
  engine.Time().SetTimeScale(0);
  Frames(10);
  engine.Time().SetTimeScale(1);
  Frames(6);
  EXPECT_THAT(journal, ElementsAre("started 0", "fired 13", "complete 17"));
}

TEST_F(EnemyShooterTest, WithNoMissChanceEveryThrowGoesAtTheAttackedPoint) {
  RecordingShooter& shooter = MakeShooter([](RecordingShooter& s) { s.missChance = 0; });
  Attacks(shooter, 10);
  // The count is checked as well because Each also matches an empty list.
  EXPECT_EQ(shooter.targets.size(), 10u);
  EXPECT_THAT(shooter.targets, Each(kAim));
}

TEST_F(EnemyShooterTest, APlayerWithoutItsAttackedPointIsThrownAtWhereItStands) {
  host::GameObject& player = engine.Scenes().FindObjectOfType<PlayerEntity>()->GameObject();
  player.Transform().SetPosition({1, 0, 3});
  engine.Destroy(player.Child(0));
  // A frame passes so that the aim child is gone before the shooter is made and looks for the
  // player.
  Frames(1);
  RecordingShooter& shooter = MakeShooter([](RecordingShooter& s) { s.missChance = 0; });

  Attacks(shooter, 2);

  EXPECT_THAT(shooter.targets, ElementsAre(Vector3{1, 0, 3}, Vector3{1, 0, 3}));
}

TEST_F(EnemyShooterTest, AMissGoesStraightAboveTheTargetOrShortOfItAndLow) {
  RecordingShooter& shooter = MakeShooter([](RecordingShooter& s) {
    s.missChance = 100;
    s.missMagnitudeLimits = {2, 2};
  });
  Attacks(shooter, 20);

  const Vector3 over = kAim + Vector3{0, 2, 0};
  // With both limits at 2 the magnitude is fixed. The hand lies (0, 1, 8) from the aim, about (0,
  // 0.12, 0.99) as a unit vector; one down and doubled, that is (0, -1.75, 1.98), so the short
  // target is near (0, -0.75, -0.02).
  const Vector3 shortAndLow = kAim + 2.0f * ((kHand - kAim).Normalized() + Vector3{0, -1, 0});
  int overs = 0;
  int shorts = 0;
  for (const Vector3& target : shooter.targets) {
    overs += target == over ? 1 : 0;
    shorts += target == shortAndLow ? 1 : 0;
  }
  EXPECT_EQ(overs + shorts, 20);
  EXPECT_GT(overs, 0);
  EXPECT_GT(shorts, 0);
}

TEST_F(EnemyShooterTest, AMissMagnitudeLiesBetweenTheLimits) {
  RecordingShooter& shooter = MakeShooter([](RecordingShooter& s) { s.missChance = 100; });
  Attacks(shooter, 20);
  const Vector3 shortDirection = (kHand - kAim).Normalized() + Vector3{0, -1, 0};
  for (const Vector3& target : shooter.targets) {
    const Vector3 offset = target - kAim;
    // Undoes the offset to get the magnitude back. A miss above has no z part, so its y is the
    // magnitude; a short one is a multiple of shortDirection, so dividing the z parts gives the
    // factor.
    const float magnitude = offset.z == 0 ? offset.y : offset.z / shortDirection.z;
    EXPECT_GE(magnitude, 1.5f) << offset.ToString();
    EXPECT_LE(magnitude, 2.5f) << offset.ToString();
  }
}

struct AmmoCase {
  const char* name;
  float chance;
  bool withSpecial;
  bool usesSpecial;
  std::vector<const char*> kinds;
};

class EnemyShooterAmmoTest : public EnemyShooterTest, public ::testing::WithParamInterface<AmmoCase> {};

TEST_P(EnemyShooterAmmoTest, PicksTheProjectileOfEachThrow) {
  const AmmoCase& c = GetParam();
  SetSettings(c.chance, c.withSpecial ? std::vector{Kind("Bomb")} : std::vector<const ProjectilePoolData*>{});
  RecordingShooter& shooter = MakeShooter([&](RecordingShooter& s) {
    s.isUsesSpecialAmmo = c.usesSpecial;
    // Starting with a kind that is neither the default nor the special makes the outcomes
    // distinct: "Other" means the choice was skipped, "Stone" that it was made and fell on the
    // default.
    s.SetCurrentProjData(Kind("Other"));
  });
  Attacks(shooter, 4);
  std::vector<const ProjectilePoolData*> expected;
  for (const char* kind : c.kinds) expected.push_back(Kind(kind));
  EXPECT_EQ(shooter.kinds, expected);
}

// At chance 100 a bomb is followed by the default, so the kinds alternate. At chance 0 the choice
// still takes place and replaces "Other" with the stone; without specials, or with their use
// turned off, the current kind stays.
INSTANTIATE_TEST_SUITE_P(
    EnemyShooter, EnemyShooterAmmoTest,
    ::testing::Values(
        AmmoCase{"SpecialNeverTwiceInARow", 100, true, true, {"Bomb", "Stone", "Bomb", "Stone"}},
        AmmoCase{"NoChanceKeepsTheDefault", 0, true, true, {"Stone", "Stone", "Stone", "Stone"}},
        AmmoCase{"NoSpecialsKeepTheCurrentKind", 100, false, true, {"Other", "Other", "Other", "Other"}},
        AmmoCase{"NotUsingSpecialsKeepsTheCurrentKind", 100, true, false, {"Other", "Other", "Other", "Other"}}),
    [](const ::testing::TestParamInfo<AmmoCase>& param) { return std::string(param.param.name); });

// The first shooter has no default, so its current kind takes that role and follows the bomb in
// the second throw. The second has no current kind and shows the stone as soon as it is enabled.
TEST_F(EnemyShooterTest, AnUnsetDefaultIsTheCurrentProjectileAndAnUnsetCurrentIsTheDefault) {
  SetSettings(100, {Kind("Bomb")});
  RecordingShooter& keeps = MakeShooter([&](RecordingShooter& s) {
    s.defaultAmmo = nullptr;
    s.SetCurrentProjData(Kind("Other"));
  });
  RecordingShooter& takes = MakeShooter();
  EXPECT_EQ(takes.CurrentProjData(), Kind("Stone"));
  Attacks(keeps, 2);
  EXPECT_THAT(keeps.kinds, ElementsAre(Kind("Bomb"), Kind("Other")));
}

// Had the second enabling read the settings again, chance 100 with a bomb on the list would have
// made the first throw a bomb.
TEST_F(EnemyShooterTest, TheSettingsAreTakenOnceOnTheFirstEnabling) {
  SetSettings(100, {});
  RecordingShooter& shooter = MakeShooter();
  shooter.SetEnabled(false);
  SetSettings(100, {Kind("Bomb")});
  shooter.SetEnabled(true);
  Attacks(shooter, 2);
  EXPECT_THAT(shooter.kinds, ElementsAre(Kind("Stone"), Kind("Stone")));
}

TEST_F(EnemyShooterTest, WithoutARosterTheDefaultProjectileIsTakenUpAndThrownEveryTime) {
  engine.Destroy(Roster().GameObject());
  Frames(1);
  RecordingShooter& shooter = MakeShooter();
  EXPECT_EQ(shooter.CurrentProjData(), Kind("Stone"));
  Attacks(shooter, 6);
  EXPECT_EQ(shooter.kinds, std::vector<const ProjectilePoolData*>(6, Kind("Stone")));
}

TEST_F(EnemyShooterTest, ThrowsARealProjectileFromItsHandWhenTheWindUpEnds) {
  auto& pool = scene->CreateGameObject("Pool").AddComponent<Quillworks::ObjectPool::ObjectPoolController>();
  // The pool has to be bound before Inject, which supplies the shooter's services, and both come
  // before the object is activated.
  game.AppContainer().BindInstance(pool);
  host::GameObject& object = scene->CreateGameObject("Enemy");
  object.SetActive(false);
  auto& shooter = object.AddComponent<ThrowingShooter>();
  game.AppContainer().Inject(shooter);
  host::GameObject& hand = object.CreateChild("Hand");
  hand.Transform().SetPosition(kHand);
  shooter.sourceOfShooting = &hand.Transform();
  shooter.defaultAmmo = Kind("Stone");
  shooter.missChance = 0;
  object.SetActive(true);

  shooter.Shoot(nullptr);
  Frames(2);
  EXPECT_EQ(Flying(), 0);
  Frames(1);
  // Fatal on purpose, since the next line dereferences the projectile that is found.
  ASSERT_EQ(Flying(), 1);
  ProjectileBase& stone = *engine.Scenes().FindObjectOfType<ProjectileBase>();
  EXPECT_EQ(stone.Transform().Position(), kHand);
  Frames(1);
  EXPECT_LT(stone.Transform().Position().z, kHand.z) << "towards the player";
}

}  // namespace

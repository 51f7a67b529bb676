/*
 * Tests projectiles from the throw through the flight and the hit to their return to the object
 * pool. The base fixture registers projectile kinds as JSON files and builds a pool and a shooter
 * that draws from it. Most tests pick a kind, throw it at a point, run frames of 0.1 s and then
 * read health, zone events, pool contents or the error log. Tests of the flight alone skip the
 * pool and call ThrowTo on a bare component. Derived fixtures add an impact effect or run one test
 * over a table of cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "game/health/DestructableObject.h"
#include "game/health/HitZone.h"
#include "game/player/ProjectileMultiple.h"
#include "game/player/ShooterBase.h"
#include "game/player/UnitBase.h"
#include "game/uikit/Extensions.h"
#include "game/uikit/FleetingObject.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/SphereCollider.h"
#include "host/tween/TweenManager.h"
#include "support/GameEngine.h"

namespace {

using HealthSystemLogic::HealthSystem;
using Quillworks::ObjectPool::ObjectPoolController;

// Exposes the protected settings of a shooter to the test.
class TestShooter : public ShooterBase {
 public:
  using ShooterBase::shootingSeq;
  using ShooterBase::sourceOfShooting;
};

// The order of the effects matters to the tests: damage comes first and stun last, so a zone that
// the damage switches off must not be stunned. At speed 10 the ball covers 1 unit of depth per
// frame.
constexpr const char* kBall = R"({"template": {"name": "Ball", "components": [
  {"$type": "ProjectileBase", "flightSpeed": 10, "directHitEffects": [
    {"$type": "Tallowick::Pinecrest::HitSystem::DirectHitDamage", "damage": 10},
    {"$type": "Tallowick::Pinecrest::HitSystem::DirectHitEffectWeaken"},
    {"$type": "Tallowick::Pinecrest::HitSystem::DirectHitEffectStun", "duration": 2}]},
  {"$type": "host::physics::Rigidbody"},
  {"$type": "host::physics::SphereCollider", "radius": 0.1}]}})";

// Has no direct effects, so whatever damage it does comes from the explosion: 5 within a radius of
// 3, before the zone's multiplier.
constexpr const char* kBomb = R"({"template": {"name": "Bomb", "components": [
  {"$type": "ProjectileBase", "indirectHitEffects": [
    {"$type": "Tallowick::Pinecrest::HitSystem::IndirectHitExplosion", "damage": 5, "radius": 3}]},
  {"$type": "host::physics::Rigidbody"},
  {"$type": "host::physics::SphereCollider", "radius": 0.1}]}})";

// Its extras are of its own kind, so they carry ProjectileMultiple as well and would fan out in
// turn if nothing held them back. It has no collider.
constexpr const char* kFan = R"({"template": {"name": "Fan", "components": [
  {"$type": "ProjectileMultiple", "myData": "pool/Fan"},
  {"$type": "host::physics::Rigidbody"}]}})";

// Faulty content that still reaches the game: an object without a projectile, a fan whose extras
// are plain projectiles or of a kind without template, an impact effect of such a kind.
constexpr const char* kPlain = R"({"template": {"name": "Plain", "components": [
  {"$type": "host::physics::SphereCollider", "radius": 0.1}]}})";

// The extras' kind has a template, but its objects carry a plain ProjectileBase where a
// ProjectileMultiple is wanted.
constexpr const char* kStrayFan = R"({"template": {"name": "StrayFan", "components": [
  {"$type": "ProjectileMultiple", "myData": "pool/Ball"},
  {"$type": "host::physics::Rigidbody"}]}})";

// The extras' kind has no template, so not even an object can be made for them.
constexpr const char* kLoneFan = R"({"template": {"name": "LoneFan", "components": [
  {"$type": "ProjectileMultiple", "myData": "pool/Hollow"},
  {"$type": "host::physics::Rigidbody"}]}})";

// Its damage is valid; only the kind of its impact effect cannot be made.
constexpr const char* kDud = R"({"template": {"name": "Dud", "components": [
  {"$type": "ProjectileBase", "effectHit": "pool/Hollow", "directHitEffects": [
    {"$type": "Tallowick::Pinecrest::HitSystem::DirectHitDamage", "damage": 10}]},
  {"$type": "host::physics::Rigidbody"},
  {"$type": "host::physics::SphereCollider", "radius": 0.1}]}})";

// One scene with a pool and a shooter whose hand is at the origin. The scene owns the objects, so
// the raw pointers and the references returned by the helpers last as long as the objects stay in
// it.
class ProjectileTest : public ::testing::Test {
 protected:
  ProjectileTest() {
    AddKind("Ball", kBall);
    AddKind("Bomb", kBomb);
    AddKind("Fan", kFan);
    for (const auto& [name, text] : {std::pair{"Plain", kPlain}, std::pair{"StrayFan", kStrayFan},
                                     std::pair{"LoneFan", kLoneFan}, std::pair{"Dud", kDud}}) {
      AddKind(name, text);
    }
    // This kind loads like the others but has no template. kLoneFan and kDud refer to it by this
    // path.
    game.KindWithoutTemplate<ProjectilePoolData>("pool/Hollow", "ProjectilePoolData");
    host::GameObject& poolObject = scene.CreateGameObject("Pool");
    pool = &poolObject.AddComponent<ObjectPoolController>();
    // The pool has to be bound before the shooter is injected, since the shooter gets it from the
    // container.
    game.AppContainer().BindInstance(*pool);
    host::GameObject& shooterObject = scene.CreateGameObject("Shooter");
    // The object stays inactive until the shooter is injected and has its hand, so that it does
    // not become active half wired.
    shooterObject.SetActive(false);
    shooter = &shooterObject.AddComponent<TestShooter>();
    game.AppContainer().Inject(*shooter);
    shooter->sourceOfShooting = &shooterObject.CreateChild("Hand").Transform();
    shooterObject.SetActive(true);
  }

  // Registers two files, the template and the pool kind that points to it. The template's own name
  // must equal `name`, because MadeOf finds the clones by it.
  void AddKind(const std::string& name, const char* text) {
    game.AddFile("templates/" + name, text);
    game.AddFile("pool/" + name,
                 R"({"$type": "ProjectilePoolData", "initCount": 2, "prefab": "templates/)" + name + "\"}");
  }
  // Loading the same path again gives the same object, so tests can compare kinds by address.
  const ProjectilePoolData* Kind(const std::string& name) { return &game.Load<ProjectilePoolData>("pool/" + name); }

  // A target with health 100 and a zone of multiplier 2 over a box at `position`.
  HitZone& MakeTarget(host::Vector3 position) {
    host::GameObject& unit = scene.CreateGameObject("Target");
    unit.Transform().SetPosition(position);
    auto& health = unit.AddComponent<HealthSystem>();
    // With multiplier 2, a hit of 10 takes 20 and leaves 80, the value that many tests expect.
    health.SetMaxHealth(100.0f, true);
    auto& zone = unit.AddComponent<HitZone>();
    zone.healthSystem = &health;
    zone.incomingDmgMultiplier = 2.0f;
    unit.AddComponent<host::physics::BoxCollider>();
    return zone;
  }
  HealthSystem& HealthOf(HitZone& zone) { return *zone.healthSystem; }
  // Only for throws that put a projectile in the air, because LastThrown needs one to return.
  // Tests of failing throws call ShootAt themselves.
  ProjectileBase& Throw(const std::string& kind, host::Vector3 target) {
    shooter->SetCurrentProjData(Kind(kind));
    shooter->ShootAt(target);
    return LastThrown();
  }
  // The search skips inactive objects, so idle ones in the pool do not count. The result is clear
  // only while a single projectile flies, and the list must not be empty.
  ProjectileBase& LastThrown() {
    std::vector<ProjectileBase*> flying;
    engine.Scenes().FindObjectsOfType(flying);
    return *flying.back();
  }
  // The objects of a kind that the pool holds, idle or in use.
  std::vector<host::GameObject*> MadeOf(const std::string& kind) {
    std::vector<host::GameObject*> made;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
      host::GameObject& root = scene.Root(i);
      if (root.Name() != "[PooledObj]") continue;
      for (std::size_t j = 0; j < root.ChildCount(); ++j) {
        // Clones are named after their template with "(Clone)" added. An empty kind gives just
        // "(Clone)", which matches none of the templates here.
        if (root.Child(j).Name() == kind + "(Clone)") made.push_back(&root.Child(j));
      }
    }
    return made;
  }
  int Flying() {
    std::vector<ProjectileBase*> flying;
    engine.Scenes().FindObjectsOfType(flying);
    return static_cast<int>(flying.size());
  }

  // The order of these members matters: the engine reference needs the game, and the scene is
  // created through the engine.
  test::GameEngine game;
  host::Engine& engine = game.engine;
  host::Scene& scene = engine.Scenes().CreateScene("Level");
  ObjectPoolController* pool = nullptr;
  TestShooter* shooter = nullptr;
};

TEST_F(ProjectileTest, TheThrowArithmeticLandsOnTheTargetDepthNearlyAtItsHeight) {
  host::GameObject& ball = scene.CreateGameObject("Ball");
  ball.Transform().SetPosition({0, 1, 0});
  auto& projectile = ball.AddComponent<ProjectileBase>();
  // The flight takes 1 s for 10 units, and 5 is the fall per second squared. The ball starts
  // upwards at 2.5; the first frame lowers this to 2 and lifts the ball by 0.2, to 1.2. The ten
  // speeds from 2 down to -2.5 add up to -2.5, which over frames of 0.1 s is -0.25 and gives 0.75.
  projectile.ThrowTo({0, 1, 10}, 5.0f);
  engine.Tick();
  EXPECT_EQ(ball.Transform().Position(), (host::Vector3{0, 1.2f, 1}));
  engine.RunFrames(9);
  // Each frame lowers the vertical speed before moving: 2.5 times the frame time below the target.
  EXPECT_EQ(ball.Transform().Position(), (host::Vector3{0, 0.75f, 10}));
}

TEST_F(ProjectileTest, AHitAppliesItsEffectsInOrderReportsTheHitAndGoesBackToThePool) {
  HitZone& zone = MakeTarget({0, 0, 5});
  std::vector<std::string> heard;
  zone.OnStunTaken.Add(&heard,
                       [&](float duration) { heard.push_back("stun " + std::to_string(static_cast<int>(duration))); });
  zone.OnHitTaken.Add(&heard, [&] { heard.push_back("hit"); });
  ProjectileBase& ball = Throw("Ball", {0, 0, 5});
  engine.RunFrames(10);
  EXPECT_EQ(HealthOf(zone).CurrentHealth(), 80.0f)
      << "damage 10 on a zone of multiplier 2, the weaken changing nothing";
  // The hit is reported after the effects have been applied, so the stun is heard first.
  EXPECT_THAT(heard, ::testing::ElementsAre("stun 2", "hit"));
  // The reference is still valid here because the projectile is switched off and kept by the pool,
  // not destroyed.
  EXPECT_FALSE(ball.GameObject().ActiveSelf());
  EXPECT_EQ(ball.GameObject().Parent()->Name(), "[PooledObj]");
}

TEST_F(ProjectileTest, AZoneDeactivatedByTheFirstEffectTakesNoMoreButStillHearsTheHit) {
  HitZone& zone = MakeTarget({0, 0, 5});
  // The first effect takes 10 * 2 = 20, exactly all of this health, so the zone goes inactive
  // while the remaining effects are still to come.
  HealthOf(zone).SetMaxHealth(20.0f, true);
  HealthOf(zone).OnDied.Add(&zone, [&](HealthAffectInfo&) { zone.GameObject().SetActive(false); });
  int stuns = 0;
  int hits = 0;
  zone.OnStunTaken.Add(&stuns, [&](float) { ++stuns; });
  zone.OnHitTaken.Add(&hits, [&] { ++hits; });
  Throw("Ball", {0, 0, 5});
  engine.RunFrames(10);
  EXPECT_TRUE(HealthOf(zone).IsDead());
  EXPECT_EQ(stuns, 0);
  EXPECT_EQ(hits, 1);
}

TEST_F(ProjectileTest, AnExplosionHurtsEachOwnerOnceThroughItsDefaultZone) {
  std::vector<HealthSystem*> healths;
  for (const float x : {-1.0f, 1.0f}) {
    host::GameObject& prop = scene.CreateGameObject("Prop");
    prop.Transform().SetPosition({x, 0, 5});
    auto& health = prop.AddComponent<HealthSystem>();
    health.SetMaxHealth(100.0f, true);
    auto& zone = prop.AddComponent<HitZone>();
    zone.healthSystem = &health;
    // The explosion deals 5 * 1.5 = 7.5 once, which leaves 92.5. Counting each of the three parts
    // would take 22.5 and leave 77.5.
    zone.incomingDmgMultiplier = 1.5f;
    auto& owner = prop.AddComponent<DestructableObject>();
    owner.health = &health;
    owner.SetDefaultHitZone(&zone);
    // The parts have no zone of their own; the damage has to find its way through the owner to the
    // default zone.
    for (int part = 0; part < 3; ++part) prop.CreateChild("Part").AddComponent<host::physics::SphereCollider>();
    healths.push_back(&health);
  }
  host::GameObject& ground = scene.CreateGameObject("Ground");
  ground.Transform().SetPosition({0, -0.5f, 5});
  // The box is 0.2 high around y = -0.5, so its top is at -0.4, the height the bomb is aimed at.
  // It lands between the props, 1 to the side of each.
  ground.AddComponent<host::physics::BoxCollider>().SetSize({20, 0.2f, 20});
  Throw("Bomb", {0, -0.4f, 5});
  engine.RunFrames(12);
  for (HealthSystem* health : healths) EXPECT_EQ(health->CurrentHealth(), 92.5f);
}

TEST_F(ProjectileTest, AnExplosionAtTheThrowersFeetHurtsTheThrowerToo) {
  host::GameObject& thrower = shooter->GameObject();
  auto& health = thrower.AddComponent<HealthSystem>();
  health.SetMaxHealth(100.0f, true);
  auto& zone = thrower.AddComponent<HitZone>();
  zone.healthSystem = &health;
  auto& unit = thrower.AddComponent<UnitBase>();
  unit.SetHealth(&health);
  unit.SetShooter(shooter);
  unit.SetDefaultHitZone(&zone);
  host::GameObject& body = thrower.CreateChild("Body");
  body.Transform().SetPosition({0, 0.5f, 0});
  body.AddComponent<host::physics::BoxCollider>();
  // The hand is raised above the body so that the bomb starts clear of the thrower's own collider.
  shooter->sourceOfShooting->SetPosition({0, 2, 0});
  host::GameObject& ground = scene.CreateGameObject("Ground");
  ground.Transform().SetPosition({0, -0.5f, 5});
  ground.AddComponent<host::physics::BoxCollider>().SetSize({20, 0.2f, 20});

  // The aim is 2 in front of the thrower, inside the explosion's radius of 3. The zone keeps its
  // default multiplier, and the full 5 is taken.
  Throw("Bomb", {0, -0.4f, 2});
  engine.RunFrames(30);

  // Shows that the bomb has burst and gone back to the pool, so the health below is final.
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(health.CurrentHealth(), 95.0f);
}

TEST_F(ProjectileTest, AFanTakesTwoMoreProjectilesThatDoNotFanAgain) {
  Throw("Fan", {0, 0, 10});
  // Three of the kind are in use although its initCount is 2.
  EXPECT_EQ(Flying(), 3);
  engine.RunFrames(3);
  // The extras have had frames of their own by now; had they fanned out too, there would be more
  // than three.
  EXPECT_EQ(Flying(), 3);
  std::vector<ProjectileBase*> flying;
  engine.Scenes().FindObjectsOfType(flying);
  std::vector<float> sideways;
  for (ProjectileBase* projectile : flying) sideways.push_back(projectile->Transform().Position().x);
  // The search order says nothing about sides, so the positions are sorted: one to the left, one
  // in the middle, one to the right.
  std::sort(sideways.begin(), sideways.end());
  EXPECT_LT(sideways[0], -0.1f);
  EXPECT_NEAR(sideways[1], 0.0f, 1e-4);
  EXPECT_GT(sideways[2], 0.1f);
}

TEST_F(ProjectileTest, ShootAtPlacesTheProjectileAtTheHandBeforeItWakes) {
  shooter->sourceOfShooting->SetPosition({2, 1, 0});
  ProjectileBase& ball = Throw("Ball", {2, 1, 10});
  // No frame has run since the throw, so this is the place ShootAt itself gave the projectile.
  EXPECT_EQ(ball.Transform().Position(), (host::Vector3{2, 1, 0}));
  EXPECT_EQ(ball.Transform().Forward(), host::Vector3::Forward());
}

TEST_F(ProjectileTest, ChangingToTheSameKindChangesNothingAndAnotherKindIsThrownNext) {
  shooter->SetCurrentProjData(Kind("Ball"));
  shooter->ChangeProjectile(Kind("Ball"));
  EXPECT_EQ(shooter->CurrentProjData(), Kind("Ball"));
  shooter->ChangeProjectile(Kind("Bomb"));
  shooter->ShootAt({0, 0, 10});
  EXPECT_EQ(LastThrown().GameObject().Name(), "Bomb(Clone)");
}

TEST_F(ProjectileTest, InterruptCancelsTheRunningAttackSequence) {
  int fired = 0;
  shooter->OnAttackFired.Add(&fired, [&] { ++fired; });
  // The callback is due after 0.3 s. The interrupt comes after 0.2 s, and the five frames that
  // follow would carry a surviving sequence well past it.
  shooter->shootingSeq = engine.Service<host::tween::TweenManager>().NewSequence().AppendInterval(0.3f).AppendCallback(
      [&] { shooter->OnAttackFired.Raise(); });
  engine.RunFrames(2);
  shooter->Interrupt();
  engine.RunFrames(5);
  EXPECT_EQ(fired, 0);
}

// One target for a throw from (0, 1, 0). At 1 unit of depth per frame the frame count equals the
// target's distance in z, in front or behind.
struct SidewaysCase {
  const char* name;
  host::Vector3 target;
  int framesToTheTargetsDepth;
};

class ProjectileSidewaysTest : public ProjectileTest, public ::testing::WithParamInterface<SidewaysCase> {};

// The forward speed stays 10 whatever the direction; the sideways speed keeps the ground track on the
// line to the target.
TEST_P(ProjectileSidewaysTest, TheGroundTrackPassesOverTheTarget) {
  host::GameObject& ball = scene.CreateGameObject("Ball");
  ball.Transform().SetPosition({0, 1, 0});
  auto& projectile = ball.AddComponent<ProjectileBase>();
  const host::Vector3 target = GetParam().target;
  // For a target at (3, 1, 4) the flight takes 0.4 s, so the sideways speed has to be 3 / 0.4 =
  // 7.5.
  projectile.ThrowTo(target, 5.0f);

  engine.Tick();
  EXPECT_NEAR(ball.Transform().Position().z, target.z > 0 ? 1.0f : -1.0f, 1e-5) << "a frame of 0.1 s at 10";
  // One frame has already run, hence one fewer here.
  engine.RunFrames(GetParam().framesToTheTargetsDepth - 1);

  EXPECT_NEAR(ball.Transform().Position().z, target.z, 1e-4);
  EXPECT_NEAR(ball.Transform().Position().x, target.x, 1e-4);
}

// The generator at the end turns each case's name into a test name suffix, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Targets, ProjectileSidewaysTest,
                         ::testing::Values(SidewaysCase{"AheadRight", {3, 1, 4}, 4},
                                           SidewaysCase{"AheadLeft", {-6, 1, 8}, 8},
                                           SidewaysCase{"BehindRight", {3, 1, -4}, 4}),
                         [](const auto& param) { return std::string(param.param.name); });

// A ball that deals 10 and leaves a spark where it struck.
class ProjectileImpactTest : public ProjectileTest {
 protected:
  // The base fixture is already built here, so these kinds only add to its files. The spark
  // carries nothing but a FleetingObject, which is how Sparks finds it.
  ProjectileImpactTest() {
    AddKind("Spark", R"({"template": {"name": "Spark", "components": [{"$type": "FleetingObject"}]}})");
    AddKind("Flash", R"({"template": {"name": "Flash", "components": [
      {"$type": "ProjectileBase", "effectHit": "pool/Spark", "directHitEffects": [
        {"$type": "Tallowick::Pinecrest::HitSystem::DirectHitDamage", "damage": 10}]},
      {"$type": "host::physics::Rigidbody"},
      {"$type": "host::physics::SphereCollider", "radius": 0.1}]}})");
  }
  std::vector<FleetingObject*> Sparks() {
    std::vector<FleetingObject*> sparks;
    engine.Scenes().FindObjectsOfType(sparks);
    return sparks;
  }
};

TEST_F(ProjectileImpactTest, TheImpactEffectComesFromThePoolWhereTheProjectileStruck) {
  // The target is off the axis, so a spark left at the origin or on the centre line would not
  // match.
  HitZone& zone = MakeTarget({0.5f, 0, 5});
  ProjectileBase& flash = Throw("Flash", {0.5f, 0, 5});
  std::vector<host::Vector3> struckAt;
  // The position is taken during the hit, because afterwards the projectile goes back to the pool
  // and its place no longer tells where it struck.
  zone.OnHitTaken.Add(&struckAt, [&] { struckAt.push_back(flash.Transform().Position()); });
  EXPECT_TRUE(Sparks().empty());

  engine.RunFrames(40);

  // These must be assertions: the lines below index both lists and would read past the end if
  // either were empty.
  ASSERT_EQ(struckAt.size(), 1u);
  ASSERT_EQ(Sparks().size(), 1u);
  const host::GameObject& spark = Sparks()[0]->GameObject();
  EXPECT_EQ(spark.Name(), "Spark(Clone)");
  EXPECT_EQ(spark.Transform().Position(), struckAt[0]);
  EXPECT_LT(struckAt[0].z, 4.5f) << "in front of the target's box, not at its centre";
}

TEST_F(ProjectileImpactTest, AContactAfterTheHitFindsTheProjectileGoneAndDoesNothing) {
  HitZone& zone = MakeTarget({0, 0, 5});
  int hits = 0;
  zone.OnHitTaken.Add(&hits, [&] { ++hits; });
  ProjectileBase& flash = Throw("Flash", {0, 0, 5});
  engine.RunFrames(40);
  ASSERT_EQ(hits, 1);

  // Delivers a second contact by hand to a projectile that is already back in the pool. If it
  // counted, health would fall from 80 to 60 and a second spark would appear.
  flash.HitObject(zone.GameObject());

  EXPECT_EQ(hits, 1);
  EXPECT_EQ(HealthOf(zone).CurrentHealth(), 80.0f);
  EXPECT_EQ(Sparks().size(), 1u);
}

// The values of a projectile's damage-over-time, freeze and knockback records, as the struck zone
// (multiplier 2, health 100) receives them.
struct CarriedCase {
  const char* name;
  // Elements of a JSON array, separated by commas; the test puts them between the brackets of
  // directHitEffects.
  const char* records;
  float freeze;
  float knockback;
  float healthAfterOneSecond;
  float healthAtTheEnd;
};

class ProjectileCarriedEffectsTest : public ProjectileTest, public ::testing::WithParamInterface<CarriedCase> {};

TEST_P(ProjectileCarriedEffectsTest, TheRecordsValuesReachTheStruckZone) {
  const std::string charm = std::string(R"({"template": {"name": "Charm", "components": [
    {"$type": "ProjectileBase", "directHitEffects": [)") + GetParam().records + R"(]},
    {"$type": "host::physics::Rigidbody"},
    {"$type": "host::physics::SphereCollider", "radius": 0.1}]}})";
  AddKind("Charm", charm.c_str());
  HitZone& zone = MakeTarget({0, 0, 5});
  std::vector<float> freezes;
  std::vector<float> knockbacks;
  zone.OnFreezeTaken.Add(&freezes, [&](float duration) { freezes.push_back(duration); });
  zone.OnKnockbackTaken.Add(&knockbacks, [&](float power) { knockbacks.push_back(power); });
  int hits = 0;
  zone.OnHitTaken.Add(&hits, [&] { ++hits; });
  Throw("Charm", {0, 0, 5});
  // Stops on the frame of the hit, so that the time counted below starts there. The limit of 60
  // frames ends the loop if the charm misses.
  for (int frame = 0; frame < 60 && hits == 0; ++frame) engine.Tick();
  ASSERT_EQ(hits, 1);

  // Exactly one event of each sort is expected, even when its value is 0.
  EXPECT_THAT(freezes, ::testing::ElementsAre(GetParam().freeze));
  EXPECT_THAT(knockbacks, ::testing::ElementsAre(GetParam().knockback));
  engine.RunFrames(9);  // with the frame of the hit, one second of damage over time
  EXPECT_NEAR(HealthOf(zone).CurrentHealth(), GetParam().healthAfterOneSecond, 1e-3);
  // Four more seconds outlast the damage in both cases, so health has settled.
  engine.RunFrames(40);
  EXPECT_NEAR(HealthOf(zone).CurrentHealth(), GetParam().healthAtTheEnd, 1e-3) << "the multiplier does not scale it";
}

// The first case takes 4 a second for 2 s: 96 after one second and 92 at the end, where a
// multiplier of 2 would give 92 and 84. With the defaults the zone loses 10 in the first second
// and 30 in all, as 10 a second for 3 s would.
INSTANTIATE_TEST_SUITE_P(
    Records, ProjectileCarriedEffectsTest,
    ::testing::Values(CarriedCase{"SetByTheDesigner",
                                  R"({"$type": "Tallowick::Pinecrest::HitSystem::DirectHitEffectDOT",
                                      "damagePerSecond": 4, "duration": 2},
                                     {"$type": "Tallowick::Pinecrest::HitSystem::DirectHitEffectFreeze", "duration": 1.5},
                                     {"$type": "Tallowick::Pinecrest::HitSystem::DirectHitEffectKnockback", "power": 2.5})",
                                  1.5f, 2.5f, 96.0f, 92.0f},
                      CarriedCase{"LeftAtTheirDefaults",
                                  R"({"$type": "Tallowick::Pinecrest::HitSystem::DirectHitEffectDOT"},
                                     {"$type": "Tallowick::Pinecrest::HitSystem::DirectHitEffectFreeze"},
                                     {"$type": "Tallowick::Pinecrest::HitSystem::DirectHitEffectKnockback"})",
                                  0.0f, 0.0f, 90.0f, 70.0f}),
    [](const auto& param) { return std::string(param.param.name); });

// A kind that cannot be thrown and the error the log must then contain. PrintTo makes gtest show
// the case by its name and not by its raw bytes.
struct UnthrowableCase {
  std::string name;
  std::string kind;  // empty: no kind at all
  std::string error;
  friend void PrintTo(const UnthrowableCase& value, std::ostream* out) { *out << value.name; }
};

class UnthrowableKindTest : public ProjectileTest, public ::testing::WithParamInterface<UnthrowableCase> {};

TEST_P(UnthrowableKindTest, SkipsTheThrowWithAnErrorAndTheShooterThrowsAgainAfter) {
  const UnthrowableCase& thrown = GetParam();
  shooter->SetCurrentProjData(thrown.kind.empty() ? nullptr : Kind(thrown.kind));
  // Called directly, since Throw would look for a flying projectile and there is none.
  EXPECT_NO_THROW(shooter->ShootAt({0, 0, 10}));
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, thrown.error));
  EXPECT_EQ(Flying(), 0);
  // Only the plain kind yields objects to check here; the other two cases have none, and the loop
  // does nothing.
  for (host::GameObject* made : MadeOf(thrown.kind)) {
    EXPECT_FALSE(made->ActiveSelf()) << "back in the pool";
  }
  // The failed throw must leave the shooter usable: a good kind set afterwards flies as usual.
  Throw("Ball", {0, 0, 10});
  EXPECT_EQ(Flying(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnthrowableKindTest,
    ::testing::Values(
        UnthrowableCase{"NoProjectile", "Plain", "The objects of the pool kind 'pool/Plain' carry no ProjectileBase"},
        UnthrowableCase{"NoTemplate", "Hollow", "The pool kind 'pool/Hollow' has no template"},
        UnthrowableCase{"NoKind", "", "The pool of 'Pool' was asked for an object of no kind"}),
    [](const ::testing::TestParamInfo<UnthrowableCase>& param) { return param.param.name; });

TEST_F(ProjectileTest, AFanWhoseExtrasCannotBeMadeFliesAloneAtTheTarget) {
  for (const auto& [fan, error] :
       {std::pair{"StrayFan", "The objects of the pool kind 'pool/Ball' carry no ProjectileMultiple"},
        std::pair{"LoneFan", "The pool kind 'pool/Hollow' has no template"}}) {
    SCOPED_TRACE(fan);
    // Both fans share one log, so it is cleared to count the errors of each by itself.
    game.log.Clear();
    ProjectileBase& alone = Throw(fan, {0, 0, 10});
    EXPECT_EQ(game.log.Count(host::LogLevel::Error), 1) << "one error for the fan, not one per extra";
    EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, error));
    EXPECT_EQ(Flying(), 1);
    // An object taken for an extra and found unfit must be returned, or it would stay active in
    // the scene.
    for (host::GameObject* ball : MadeOf("Ball")) EXPECT_FALSE(ball->ActiveSelf()) << "back in the pool";
    engine.RunFrames(3);
    // Without its extras the fan keeps the middle course, with no sideways shift at all.
    EXPECT_EQ(alone.Transform().Position().x, 0.0f) << "straight at the target";
    EXPECT_GT(alone.Transform().Position().z, 1.0f);
    // Removes this fan from flight so that the count of one also holds for the next.
    ExtensionSceneObject::Despawn(alone.GameObject(), true);
  }
}

TEST_F(ProjectileTest, AnImpactEffectWithoutTemplateCostsOnlyTheEffect) {
  HitZone& zone = MakeTarget({0, 0, 5});
  ProjectileBase& dud = Throw("Dud", {0, 0, 5});
  engine.RunFrames(10);
  // The missing effect must stop neither the damage, 10 * 2 from 100, nor the return to the pool
  // checked below.
  EXPECT_EQ(HealthOf(zone).CurrentHealth(), 80.0f) << "one hit, as with an effect";
  EXPECT_FALSE(dud.GameObject().ActiveSelf());
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, "The pool kind 'pool/Hollow' has no template"));
}

// A throw without usable forward flight: the target is at the projectile's own depth, or the speed
// is 0. Dividing by such a depth or speed would give infinities or NaN.
struct DropCase {
  std::string name;
  host::Vector3 target;
  float flightSpeed;
  friend void PrintTo(const DropCase& value, std::ostream* out) { *out << value.name; }
};

class ProjectileDropTest : public ProjectileTest, public ::testing::WithParamInterface<DropCase> {};

// From (0, 1, 0), with nothing ahead to fly to.
TEST_P(ProjectileDropTest, FallsStraightDownWhereItIs) {
  host::GameObject& ball = scene.CreateGameObject("Ball");
  ball.Transform().SetPosition({0, 1, 0});
  auto& projectile = ball.AddComponent<ProjectileBase>();
  // Set before the throw, so that the throw is worked out with this speed.
  projectile.flightSpeed = GetParam().flightSpeed;
  projectile.ThrowTo(GetParam().target, 5.0f);
  engine.RunFrames(10);
  const host::Vector3 position = ball.Transform().Position();
  // Even a target 4 to the side must not pull the ball sideways, so x and z stay exactly 0.
  EXPECT_EQ(position.x, 0.0f);
  EXPECT_EQ(position.z, 0.0f);
  EXPECT_LT(position.y, 1.0f);
  const host::Quaternion rotation = ball.Transform().Rotation();
  // The height needs this check as well, because minus infinity would pass the comparison with 1
  // above.
  for (const float part : {position.y, rotation.x, rotation.y, rotation.z, rotation.w}) EXPECT_TRUE(std::isfinite(part));
}

INSTANTIATE_TEST_SUITE_P(Targets, ProjectileDropTest,
                         ::testing::Values(DropCase{"Above", {0, 5, 0}, 10}, DropCase{"Below", {0, -3, 0}, 10},
                                           DropCase{"AtTheProjectile", {0, 1, 0}, 10},
                                           DropCase{"Beside", {4, 1, 0}, 10}, DropCase{"BesideAndAbove", {-4, 3, 0}, 10},
                                           DropCase{"AheadWithoutSpeed", {0, 1, 10}, 0}),
                         [](const ::testing::TestParamInfo<DropCase>& param) { return param.param.name; });

TEST_F(ProjectileTest, AProjectileKindNamesTheTemplateOfItsLogic) {
  game.AddFile("pool/Named", R"({"$type": "ProjectilePoolData", "prefab": "templates/Ball",
                                 "logic": "templates/Ball"})");
  // Compares addresses: the kind must refer to the very template that loading the path returns,
  // not to a copy.
  EXPECT_EQ(game.Load<ProjectilePoolData>("pool/Named").logic, &game.Load<host::Template>("templates/Ball"));
}

}  // namespace

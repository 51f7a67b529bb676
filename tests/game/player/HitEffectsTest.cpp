/*
 * Sets off an IndirectHitExplosion at a point and checks what reaches a prop with a box collider.
 * The path runs from the explosion's radius and layer mask to the collider, then to the owner's
 * default hit zone, whose multiplier scales the damage before the health system takes it. One
 * listener records the zone and position of the damage, another the explosions announced through
 * the engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/health/DestructableObject.h"
#include "game/health/HitZone.h"
#include "game/player/HitEffects.h"
#include "host/physics/BoxCollider.h"
#include "support/GameEngine.h"

namespace {

using Tallowick::Pinecrest::HitSystem::IndirectHitExplosion;

struct ExplosionCase {
  const char* name;
  float radius;
  host::Vector3 point;
  int afflictedLayer;
  float healthLeft;
};

// A prop of health 100 on layer 11 whose default zone (multiplier 2) has a unit box around (0, 0, 5),
// and an explosion of damage 5 on one layer.
class ExplosionTest : public ::testing::TestWithParam<ExplosionCase> {
 protected:
  ExplosionTest() {
    host::GameObject& prop = scene.CreateGameObject("Crate");
    prop.SetLayer(11);
    prop.Transform().SetPosition({0, 0, 5});
    health = &prop.AddComponent<HealthSystemLogic::HealthSystem>();
    health->SetMaxHealth(100.0f, true);
    zone = &prop.AddComponent<HitZone>();
    zone->healthSystem = health;
    zone->incomingDmgMultiplier = 2.0f;
    auto& owner = prop.AddComponent<DestructableObject>();
    owner.health = health;
    owner.SetDefaultHitZone(zone);
    prop.AddComponent<host::physics::BoxCollider>();
    health->OnDamaged.Add(&struck, [this](HealthAffectInfo& info) {
      struck.emplace_back(info.AffectZone(), info.AffectPosition());
    });
    IndirectHitExplosion::OnExploded(game.engine).Add(&exploded, [this](host::Vector3 at) { exploded.push_back(at); });
  }

  // Must be declared before scene: members are initialised in declaration order, and scene's
  // initialiser uses the engine.
  test::GameEngine game;
  host::Scene& scene = game.engine.Scenes().CreateScene("Level");
  HealthSystemLogic::HealthSystem* health = nullptr;
  HitZone* zone = nullptr;
  std::vector<std::pair<HitZone*, host::Vector3>> struck;
  std::vector<host::Vector3> exploded;
};

TEST_P(ExplosionTest, HurtsTheOwnersWhoseCollidersItReachesOnItsLayers) {
  IndirectHitExplosion explosion;
  explosion.damage = 5.0f;
  explosion.radius = GetParam().radius;
  // One bit per layer: layer 11 gives 1 << 11 = 2048 and matches the prop, layer 12 gives 4096 and
  // does not.
  explosion.afflictedLayers.value = 1u << static_cast<unsigned>(GetParam().afflictedLayer);

  explosion.ApplyHit(game.engine, GetParam().point);

  // A hit costs 5 * 2 = 10, so 100 becomes 90.
  EXPECT_EQ(health->CurrentHealth(), GetParam().healthLeft);
  EXPECT_EQ(exploded, std::vector<host::Vector3>{GetParam().point}) << "every explosion is told, hitting or not";
  if (GetParam().healthLeft < 100.0f) {
    // The position reported is the centre of the collider, not the point of the explosion.
    const std::vector<std::pair<HitZone*, host::Vector3>> atTheBoxCentre{{zone, {0, 0, 5}}};
    EXPECT_EQ(struck, atTheBoxCentre);
  }
}

// The box spans z 4.5 to 5.5. With radius 0 the point must lie inside it, so 4.45 misses by 0.05.
// With radius 1, z 3.6 is 0.9 from the near face and hits, while 3.4 is 1.1 away and misses.
INSTANTIATE_TEST_SUITE_P(
    Explosions, ExplosionTest,
    ::testing::Values(ExplosionCase{"RadiusZeroInsideTheBox", 0.0f, {0.2f, 0, 4.8f}, 11, 90.0f},
                      ExplosionCase{"RadiusZeroJustOutside", 0.0f, {0, 0, 4.45f}, 11, 100.0f},
                      ExplosionCase{"ReachingTheBoxFromOutside", 1.0f, {0, 0, 3.6f}, 11, 90.0f},
                      ExplosionCase{"FallingShortOfTheBox", 1.0f, {0, 0, 3.4f}, 11, 100.0f},
                      ExplosionCase{"OnAnotherLayer", 3.0f, {0, 0, 5}, 12, 100.0f}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace

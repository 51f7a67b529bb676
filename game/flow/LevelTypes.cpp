/*
 * Describes the level data to the content registry and then registers the components that work
 * with it. The records for the scene reference, the reward and the enemy settings come first,
 * followed by the level asset that holds one of each.
 */
#include "game/flow/LevelTypes.h"

#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/flow/StartLoader.h"
#include "game/flow/UILevelShower.h"
#include "game/flow/LevelOutcomeCaption.h"
#include "host/content/TypeBuilder.h"

void RegisterLevelTypes(host::content::TypeRegistry& registry) {
  using host::content::Range;
  using host::content::Required;
  registry.Record<SceneReference>("SceneReference")
      .Field("scenePath", &SceneReference::scenePath, Required() | host::content::ScenePath());
  registry.Record<LevelReward>("LevelReward")
      .Field("defeatMultiplier", &LevelReward::defeatMultiplier)
      .Field("resources", &LevelReward::resources);
  // The chance of special ammo is held to 0 to 100.
  registry.Record<LevelEnemySettings>("LevelEnemySettings")
      .Field("specialAmmoChance", &LevelEnemySettings::specialAmmoChance, Range(0, 100))
      .Field("specialAmmoAvailable", &LevelEnemySettings::specialAmmoAvailable, Required());
  // A level must name its scene; reward and enemy settings may be left out and then keep their
  // defaults.
  registry.Asset<LevelData>("LevelData")
      .Field("gameScene", &LevelData::gameScene, Required())
      .Field("reward", &LevelData::reward)
      .Field("enemySettings", &LevelData::enemySettings);
  LevelManager::RegisterType(registry);
  StartLoader::RegisterType(registry);
  UILevelShower::RegisterType(registry);
  LevelOutcomeCaption::RegisterType(registry);
}

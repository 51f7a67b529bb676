#pragma once

#include "game/battle/LevelEnemySettings.h"
#include "game/flow/LevelReward.h"
#include "game/flow/SceneReference.h"
#include "host/content/Asset.h"

// One level: its scene, its reward and its enemies' settings.
class LevelData : public host::Asset {
 public:
  SceneReference gameScene;
  LevelReward reward;
  LevelEnemySettings enemySettings;
};

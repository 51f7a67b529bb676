#pragma once

#include "game/battle/LevelEnemySettings.h"

// What the roster needs of the level manager: the current level's enemy settings, none when the
// level has no data.
class ILevelEnemySettingsSource {
 public:
  virtual ~ILevelEnemySettingsSource() = default;
  virtual const LevelEnemySettings* GetCurrentLevelEnemySettings() = 0;
};

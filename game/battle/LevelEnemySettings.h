#pragma once

#include <vector>

#include "game/player/ProjectilePoolData.h"

// A level's enemy settings: how often an enemy throw is special, and the special kinds to pick from.
struct LevelEnemySettings {
  float specialAmmoChance = 20.0f;
  std::vector<const ProjectilePoolData*> specialAmmoAvailable;
};

#pragma once

#include "game/economy/InGameResourceData.h"
#include "game/player/ProjectilePoolData.h"

// A projectile kind the player can own and buy.
class ProjectileResourceData : public InGameResourceData {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  int cost = 1;  // in the shop's currency
  const ProjectilePoolData* linkedData = nullptr;
};

#pragma once

#include "game/economy/InGameResourceData.h"
#include "host/core/SerializableDictionary.h"

// What finishing a level pays: the amount of each resource for a win, scaled down on a defeat.
struct LevelReward {
  float defeatMultiplier = 0.25f;
  host::SerializableDictionary<const InGameResourceData*, int> resources;
};

#pragma once

#include <vector>

#include "app/simulate/PlayResult.h"

// A share with its 95 % interval.
struct Proportion {
  double value = 0.0;
  double low = 0.0;
  double high = 0.0;
};

// Wilson's score interval: unlike the plain one it stays inside [0, 1] and is not of zero width
// when every play was won, or none.
Proportion WinRate(int wins, int plays);

// The plays of one level, summed up.
struct LevelSummary {
  int level = 0;
  int plays = 0;
  int wins = 0;
  Proportion winRate;
  double meanSeconds = 0.0;
  double p90Seconds = 0.0;  // nine plays in ten ended sooner
  double meanCoins = 0.0;
  double meanThrown = 0.0;
  double hitsPerThrow = 0.0;     // over all throws of all plays
  double meanHealthOnWins = 0.0;  // nothing to say without a win: 0
};

// One summary per level that has plays, in the order of the levels.
std::vector<LevelSummary> SummarizeByLevel(const std::vector<PlayResult>& plays);

#pragma once

#include <string>
#include <vector>

#include "app/simulate/LevelSummary.h"

// An SVG picture of a simulation: the win rate of each level with its interval (left scale, 0 to
// 100 %) and the mean duration (right scale, 0 to the longest), one point of each per level.
std::string PlotBalance(const std::vector<LevelSummary>& levels);

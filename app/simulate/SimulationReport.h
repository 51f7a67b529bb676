#pragma once

#include <string>
#include <vector>

#include "app/simulate/LevelSummary.h"

// The table a simulation prints, a line per level under a header.
std::string FormatTable(const std::vector<LevelSummary>& levels);
// The same as comma-separated values, with a header row naming the columns.
std::string FormatCsv(const std::vector<LevelSummary>& levels);

#pragma once

#include "app/Options.h"

// --simulate N: plays each level of the range N times headless, with seeds 1 to N, each play its
// own process of this executable started from a save at that level with the coins a player would
// have won by then; prints a table per level and writes the CSV and the plot when asked. Throws
// AppError: BadOption for levels the campaign does not have, Failure for a play that gave no result.
void RunSimulation(const Options& options);

#pragma once

#include "app/Options.h"

// A run without a window: frames of 1/60 s as fast as they go, on a screen of 720 x 1280 unless
// the options give one, with seed 1 unless they give one; a replay brings its own seed and screen.
void RunHeadless(const Options& options);

#pragma once

#include "app/Options.h"

// Prints the save record as plain JSON on standard output, unscrambled. A save that does not exist
// yet is created as a new game would; an unreadable one is an AppError (the store has moved the
// file aside and started a new save, as the game would).
void PrintSave(const Options& options);

#pragma once

#include "app/Options.h"

// Prints the save record as plain JSON on standard output, unscrambled. It only reads: a save that
// is missing, empty, damaged or cannot be read is an AppError saying so with the file's path, and
// nothing on disc is made, moved or written.
void PrintSave(const Options& options);

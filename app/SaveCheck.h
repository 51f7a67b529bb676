#pragma once

// Throws AppError when the run ends with its save not on disc: the save file could not be read,
// or its last write failed.
void RequireSaveKept();

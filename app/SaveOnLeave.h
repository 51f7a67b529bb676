#pragma once

// Writes the save once more as the run ends (the window closed, the frames ran out, a quit
// signal), then throws AppError when it is not on disc: the save file could not be read, or its
// last write failed.
void SaveOnLeave();

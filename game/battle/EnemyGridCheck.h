#pragma once

#include <vector>

#include "host/content/ContentError.h"
#include "host/content/TypeRegistry.h"

namespace host::content {
class AssetDatabase;
}

// Every enemy a scene places stands on a cell of the scene's enemy grid, and no two on one cell:
// the positioning in play would snap a stray one to some cell, or two onto the same one, and the
// level would not be the one its designer laid out.
void CheckEnemyGrids(host::content::AssetDatabase& assets, const host::content::TypeRegistry::CheckedScenes& checked,
                     std::vector<host::content::ContentError>& errors);

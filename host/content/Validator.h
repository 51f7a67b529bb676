#pragma once

#include <vector>

#include "host/content/ContentError.h"

namespace host {
class Engine;
}

namespace host::content {

// Checks every JSON file of the engine's content source (scenes, templates and data assets,
// with everything they refer to), then the project they start (its settings and what they lead
// to), and returns every fault once: the files' in file order, then the project's. Types must be
// registered first.
std::vector<ContentError> ValidateContent(Engine& engine);

}  // namespace host::content

#pragma once

#include <vector>

#include "host/content/ContentError.h"

namespace host {
class Engine;
}

namespace host::content {

// Checks every JSON file of the engine's content source (scenes, templates and data assets,
// with everything they refer to) and returns every fault once, in file order. Types must be
// registered first.
std::vector<ContentError> ValidateContent(Engine& engine);

}  // namespace host::content

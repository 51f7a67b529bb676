#pragma once

#include <string>

namespace Tallowick::Strongbox {

// Names from callers become file names in the save folder: one that could reach outside it (a
// path separator, "..", an absolute path, an empty name) is an argument error naming the
// parameter.
void RequireSafeFileName(const std::string& name, const char* paramName);

}  // namespace Tallowick::Strongbox

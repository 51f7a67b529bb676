/*
 * Throws an ArgumentException for a name that is not one plain path component.
 */
#include "game/persistence/SafeFileName.h"

#include "host/core/Errors.h"

namespace Tallowick::Strongbox {

void RequireSafeFileName(const std::string& name, const char* paramName) {
  // "a..b" passes, since ".." is refused only as the whole name.
  const bool unsafe = name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
                      name.find('\\') != std::string::npos || name.find('\0') != std::string::npos;
  if (unsafe) throw host::ArgumentException(paramName, "The name must be a plain file name inside the save folder.");
}

}  // namespace Tallowick::Strongbox

/*
 * Derives an asset's name from its path before storing the path.
 */
#include "host/content/Asset.h"

#include "host/content/ContentPath.h"

namespace host {

void Asset::SetPath(std::string path) {
  SetName(std::string(content::NameOfContentPath(path)));
  path_ = std::move(path);
}

}  // namespace host

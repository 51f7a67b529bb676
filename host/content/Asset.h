#pragma once

#include <string>

#include "host/core/Object.h"

namespace host {

namespace content {
class LoadSession;
}

// Designer data read from a content file (levels, windows, resources, settings). The asset
// database owns every asset for the whole run, so assets are compared by identity and a field
// that refers to one is a plain `const T*`. Named after its file.
class Asset : public Object {
 public:
  // The content path it was loaded from ("levels/Level01").
  const std::string& Path() const { return path_; }

 protected:
  Asset() = default;

 private:
  friend class content::LoadSession;
  void SetPath(std::string path);

  std::string path_;
};

}  // namespace host

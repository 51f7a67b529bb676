#pragma once

#include <string>

#include "host/content/Asset.h"

namespace host {

namespace content {
class TypeRegistry;
}

// The project's own settings, content/ProjectSettings.json.
class ProjectSettings final : public Asset {
 public:
  static constexpr const char* kPath = "ProjectSettings";

  // The scene the host loads first.
  const std::string& StartScene() const { return startScene_; }

  static void RegisterType(content::TypeRegistry& registry);

 private:
  std::string startScene_;
};

}  // namespace host

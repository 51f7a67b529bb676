#include "host/content/ProjectSettings.h"

#include "host/content/TypeBuilder.h"

namespace host {

void ProjectSettings::RegisterType(content::TypeRegistry& registry) {
  registry.Asset<ProjectSettings>("host::ProjectSettings").Field("startScene", &ProjectSettings::startScene_);
}

}  // namespace host

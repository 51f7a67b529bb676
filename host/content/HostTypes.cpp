#include "host/content/HostTypes.h"

#include "host/camera/Camera.h"
#include "host/content/ProjectSettings.h"

namespace host::content {

void RegisterHostTypes(TypeRegistry& registry) {
  ProjectSettings::RegisterType(registry);
  Camera::RegisterType(registry);
}

}  // namespace host::content

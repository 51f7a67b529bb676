#include "host/content/HostTypes.h"

#include "host/camera/Camera.h"
#include "host/content/ProjectSettings.h"
#include "host/physics/PhysicsTypes.h"
#include "host/ui/UiTypes.h"

namespace host::content {

void RegisterHostTypes(TypeRegistry& registry) {
  ProjectSettings::RegisterType(registry);
  Camera::RegisterType(registry);
  physics::RegisterPhysicsTypes(registry);
  ui::RegisterUiTypes(registry);
}

}  // namespace host::content

/*
 * Goes through the list in order, binding each component by its concrete class before
 * BindInterfacesAndQueue takes over.
 */
#include "game/flow/BatchInstaller.h"

#include "game/flow/IBindsInterfaces.h"
#include "host/content/TypeBuilder.h"
#include "host/core/Errors.h"
#include "host/di/DiContainer.h"

void BatchInstaller::InstallBindings(host::DiContainer& container) {
  for (const host::Ref<host::Component>& entry : toBeInstalled) {
    host::Component* component = entry.Get();
    // An empty entry ends the installation with an exception; the entries before it are bound and
    // queued by then.
    if (component == nullptr) throw host::ArgumentNullException("toBeInstalled");
    container.BindConcrete(*component);
    BindInterfacesAndQueue(container, *component);
  }
}

void BatchInstaller::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<BatchInstaller>("BatchInstaller")
      .Field("toBeInstalled", &BatchInstaller::toBeInstalled, host::content::Required());
}

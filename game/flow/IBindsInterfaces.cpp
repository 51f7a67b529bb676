/*
 * Lets a service that implements IBindsInterfaces bind its interfaces, then queues it for
 * injection in either case.
 */
#include "game/flow/IBindsInterfaces.h"

#include "host/di/DiContainer.h"
#include "host/scene/Component.h"

void BindInterfacesAndQueue(host::DiContainer& container, host::Component& service) {
  if (auto* withInterfaces = dynamic_cast<IBindsInterfaces*>(&service)) withInterfaces->BindInterfaces(container);
  container.QueueForInject(service);
}

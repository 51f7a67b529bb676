/*
 * Keeps the component type registered under its name; its creation step destroys the whole object
 * it sits on, not just the component.
 */
#include "game/tutorial/HandMouseFollower.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

namespace Tallowick::Pinecrest::Tutorial {

void HandMouseFollower::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<HandMouseFollower>("Tallowick::Pinecrest::Tutorial::HandMouseFollower");
}

void HandMouseFollower::OnCreate() { Engine().Destroy(GameObject()); }

}  // namespace Tallowick::Pinecrest::Tutorial

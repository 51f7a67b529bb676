/*
 * Turns each listed name into a registered type, finds an instance of it and binds that.
 */
#include "game/flow/FinderInstaller.h"

#include "game/flow/IBindsInterfaces.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void FinderInstaller::InstallBindings(host::DiContainer& container) {
  for (const std::string& name : classNames) {
    const host::content::TypeInfo* type = TypeByName(name);
    // Only component types can be searched for in scenes, so a name of another kind is passed over
    // like an unknown one.
    if (type == nullptr || type->Kind() != host::content::TypeKind::Component) continue;
    host::Component* found = type->FindFirst(Engine().Scenes());
    if (found == nullptr) continue;
    // Bound under the type named in the list, where BatchInstaller goes by the object's run-time
    // class.
    container.Bind(*type, *found);
    BindInterfacesAndQueue(container, *found);
  }
}

const host::content::TypeInfo* FinderInstaller::TypeByName(std::string_view typeName) const {
  return Engine().Service<host::content::TypeRegistry>().TypeByName(typeName);
}

void FinderInstaller::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<FinderInstaller>("FinderInstaller").Field("classNames", &FinderInstaller::classNames);
}

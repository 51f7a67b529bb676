/*
 * Passes the registry on to StrongboxSettings, the one type registered here.
 */
#include "game/persistence/PersistenceTypes.h"

#include "game/persistence/StrongboxSettings.h"

void RegisterPersistenceTypes(host::content::TypeRegistry& registry) {
  Tallowick::Strongbox::StrongboxSettings::RegisterType(registry);
}

/*
 * Hands the component's scene object to the scene manager's DontDestroyOnLoad on creation, unless
 * the content file switches the flag off.
 */
#include "game/flow/KeepAcrossLoads.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

void KeepAcrossLoads::OnCreate() {
  if (_keepAcrossLoads) Engine().Scenes().DontDestroyOnLoad(GameObject());
}

void KeepAcrossLoads::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<KeepAcrossLoads>("KeepAcrossLoads").Field("_keepAcrossLoads", &KeepAcrossLoads::_keepAcrossLoads);
}

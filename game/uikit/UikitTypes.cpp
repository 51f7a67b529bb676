/*
 * Registers the UI kit's asset and component types with the content registry in one call. The
 * tween and window groups go through functions of their own, so a new type in either group is
 * added there, and other types are added here.
 */
#include "game/uikit/UikitTypes.h"

#include "game/uikit/FPSCounter.h"
#include "game/uikit/FillBar.h"
#include "game/uikit/FleetingObject.h"
#include "game/uikit/ObjectPoolController.h"
#include "game/uikit/Scenebinder.h"
#include "game/uikit/Spinner.h"
#include "game/uikit/TweenRotator.h"
#include "game/uikit/tween/TweenComponentTypes.h"
#include "game/uikit/windows/WindowTypes.h"

void RegisterUikitTypes(host::content::TypeRegistry& registry) {
  Quillworks::ObjectPool::PoolableObjectData::RegisterType(registry);
  Quillworks::ObjectPool::ObjectPoolController::RegisterType(registry);
  Scenebinder::RegisterType(registry);
  FleetingObject::RegisterType(registry);
  TweenRotator::RegisterType(registry);
  Spinner::RegisterType(registry);
  FillBar::RegisterType(registry);
  FPSCounter::RegisterType(registry);
  RegisterTweenComponentTypes(registry);
  RegisterWindowTypes(registry);
}

/*
 * Finds the unit's animator and only then lets the derived class subscribe, because SetTrigger
 * uses the animator without checking it.
 */
#include "game/player/UnitAnimationsController.h"

#include "host/content/TypeBuilder.h"

void UnitAnimationsController::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<UnitAnimationsController>("UnitAnimationsController")
      .Field("animator", &UnitAnimationsController::animator);
}

void UnitAnimationsController::OnStart() {
  if (!animator) animator = GetComponentInChildren<host::Animator>();
  if (animator) SubscribeForEvents();
}

/*
 * Runs the flow, health, uikit and player registrations in turn, so one call covers all four
 * groups.
 */
#include "game/flow/GameTypes.h"

#include "game/flow/FlowTypes.h"
#include "game/health/HealthTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/uikit/UikitTypes.h"

void RegisterGameTypes(host::content::TypeRegistry& registry) {
  RegisterFlowTypes(registry);
  RegisterHealthTypes(registry);
  RegisterUikitTypes(registry);
  RegisterPlayerTypes(registry);
}

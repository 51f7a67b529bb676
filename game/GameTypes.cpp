/*
 * Passes one registry through the registration function of each subsystem, so a new subsystem's
 * types can be named in content only once its call is added here.
 */
#include "game/GameTypes.h"

#include "game/analytics/AnalyticsTypes.h"
#include "game/battle/BattleTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/health/HealthTypes.h"
#include "game/persistence/PersistenceTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/uikit/UikitTypes.h"

// Call it before loading assets that name these types, as the projectile benchmark does.
void RegisterGameTypes(host::content::TypeRegistry& registry) {
  // The toolkit first: game components derive from its bases.
  RegisterUikitTypes(registry);
  RegisterFlowTypes(registry);
  RegisterHealthTypes(registry);
  RegisterPersistenceTypes(registry);
  RegisterPlayerTypes(registry);
  RegisterBattleTypes(registry);
  RegisterEconomyTypes(registry);
  RegisterTutorialTypes(registry);
  RegisterAnalyticsTypes(registry);
}

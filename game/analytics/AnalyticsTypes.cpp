/*
 * Gathers the analytics registrations into one call: the two asset types first, then the
 * initializers, all into the same registry.
 */
#include "game/analytics/AnalyticsTypes.h"

#include "game/analytics/AnalyticsKeyStorage.h"
#include "game/analytics/Initializers.h"

void RegisterAnalyticsTypes(host::content::TypeRegistry& registry) {
  AnalyticsInitializer::DefinesPreset::RegisterType(registry);
  AnalyticsInitializer::AnalyticsKeyStorage::RegisterType(registry);
  AnalyticsInitializer::RegisterInitializerTypes(registry);
}

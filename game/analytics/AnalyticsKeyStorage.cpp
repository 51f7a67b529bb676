/*
 * Registers the two analytics assets, giving content files the type and field names by which they
 * are filled.
 */
#include "game/analytics/AnalyticsKeyStorage.h"

#include "host/content/TypeBuilder.h"

namespace AnalyticsInitializer {

void DefinesPreset::RegisterType(host::content::TypeRegistry& registry) {
  // The list is private, so it is read and written through its accessors.
  registry.Asset<DefinesPreset>("AnalyticsInitializer::DefinesPreset")
      .Property("Defines", &DefinesPreset::Defines, &DefinesPreset::SetDefines);
}

void AnalyticsKeyStorage::RegisterType(host::content::TypeRegistry& registry) {
  // The preset is a public member and is bound directly; both templates are private and go through
  // getter and setter.
  registry.Asset<AnalyticsKeyStorage>("AnalyticsInitializer::AnalyticsKeyStorage")
      .Field("_analyticsPreset", &AnalyticsKeyStorage::_analyticsPreset)
      .Property("AnalyticsServiceTemplate", &AnalyticsKeyStorage::AnalyticsServiceTemplate,
                &AnalyticsKeyStorage::SetAnalyticsServiceTemplate)
      .Property("AttributionServiceTemplate", &AnalyticsKeyStorage::AttributionServiceTemplate,
                &AnalyticsKeyStorage::SetAttributionServiceTemplate);
}

}  // namespace AnalyticsInitializer

#pragma once

#include <cstdint>
#include <vector>

#include "host/content/Asset.h"
#include "host/content/Template.h"

namespace host::content {
class TypeRegistry;
}

namespace AnalyticsInitializer {

// The build's analytics defines; it serves the build set-up, and nothing reads it in play.
class DefinesPreset final : public host::Asset {
 public:
  const std::vector<std::int32_t>& Defines() const { return defines_; }
  void SetDefines(std::vector<std::int32_t> defines) { defines_ = std::move(defines); }

  static void RegisterType(host::content::TypeRegistry& registry);

 private:
  std::vector<std::int32_t> defines_{0};
};

// The templates of the outside services' objects, which the initializers instantiate.
class AnalyticsKeyStorage final : public host::Asset {
 public:
  const DefinesPreset* _analyticsPreset = nullptr;

  const host::Template* AnalyticsServiceTemplate() const { return analyticsServiceTemplate_; }
  void SetAnalyticsServiceTemplate(const host::Template* value) { analyticsServiceTemplate_ = value; }
  const host::Template* AttributionServiceTemplate() const { return attributionServiceTemplate_; }
  void SetAttributionServiceTemplate(const host::Template* value) { attributionServiceTemplate_ = value; }

  static void RegisterType(host::content::TypeRegistry& registry);

 private:
  const host::Template* analyticsServiceTemplate_ = nullptr;
  const host::Template* attributionServiceTemplate_ = nullptr;
};

}  // namespace AnalyticsInitializer

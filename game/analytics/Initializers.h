#pragma once

#include <string_view>

#include "game/analytics/AnalyticsKeyStorage.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

namespace AnalyticsInitializer {

// Base of the components that start an outside service when their scene is created.
class InitializerBase : public host::Component {
 public:
  const AnalyticsKeyStorage* _keyStorage = nullptr;

 protected:
  // Writes "<color=#2AEC3A>Analytics Init:</color> " and the sentence to the log.
  void LogStartUp(std::string_view sentence);
  // The object of the key storage's template `which` as a child of this one; throws, for the host
  // to report against this step, without a key storage or such a template.
  void InstantiateChild(const host::Template* (AnalyticsKeyStorage::*which)() const, std::string_view templateName);
};

// Creates the analytics service's settings object, then starts the analytics client.
class AnalyticsServiceInit final : public InitializerBase {
 protected:
  void OnCreate() override;
  void OnStart() override;
};

// Creates the attribution service's object, which records the first launch.
class AttributionServiceInit final : public InitializerBase {
 protected:
  void OnCreate() override;
};

// Starts the social SDK, with no completion or visibility callbacks.
class SocialSdkInit final : public InitializerBase {
 protected:
  void OnCreate() override;
};

// The attribution service's object: on creation it has the attribution client record the launch.
class AttributionService final : public host::Component {
 protected:
  void OnCreate() override;
};

// The key storage's components: the base, the three initializers and the attribution service.
void RegisterInitializerTypes(host::content::TypeRegistry& registry);

}  // namespace AnalyticsInitializer

/*
 * Starts the outside services from scene components. The analytics and attribution initializers
 * instantiate a template from the key storage under their own transform, while the social one
 * calls its client directly. The analytics client is initialised later, in OnStart, and the
 * attribution client is reached only when an AttributionService component is created and passes on
 * the launch time.
 */
#include "game/analytics/Initializers.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>
#include <string>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/core/Errors.h"
#include "host/platform/AnalyticsClient.h"
#include "host/platform/AttributionClient.h"

namespace AnalyticsInitializer {

namespace {
constexpr std::string_view kStartUpPrefix = "<color=#2AEC3A>Analytics Init:</color> ";

std::string UtcNow() {
  // Flooring to whole seconds keeps a fraction out of the %S field. The system clock counts in
  // UTC, which is what the literal Z states.
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", now);
}
}  // namespace

void InitializerBase::LogStartUp(std::string_view sentence) {
  Engine().Log().Info(std::string(kStartUpPrefix) + std::string(sentence));
}

void InitializerBase::InstantiateChild(const host::Template* (AnalyticsKeyStorage::*which)() const,
                                       std::string_view templateName) {
  // Both checks come before anything is instantiated, so a failed step leaves no child behind.
  // This message names the component, the next one the storage and the template.
  if (_keyStorage == nullptr) throw host::ArgumentNullException(fmt::format("{} has no key storage", Name()));
  // `which` points to a getter of the storage, so one helper serves every template; `templateName`
  // is used only in the error text.
  const host::Template* original = (_keyStorage->*which)();
  if (original == nullptr) {
    throw host::ArgumentNullException(fmt::format("the key storage {} has no {}", _keyStorage->Path(), templateName));
  }
  host::Instantiate(*original, Transform());
}

void RegisterInitializerTypes(host::content::TypeRegistry& registry) {
  // The key storage field is declared on the base alone; the initializers below name that base
  // instead of repeating it.
  registry.Component<InitializerBase>("AnalyticsInitializer::InitializerBase")
      .Field("_keyStorage", &InitializerBase::_keyStorage);
  registry.Component<AnalyticsServiceInit>("AnalyticsInitializer::AnalyticsServiceInit").Base<InitializerBase>();
  registry.Component<AttributionServiceInit>("AnalyticsInitializer::AttributionServiceInit").Base<InitializerBase>();
  registry.Component<SocialSdkInit>("AnalyticsInitializer::SocialSdkInit").Base<InitializerBase>();
  registry.Component<AttributionService>("AnalyticsInitializer::AttributionService");
}

void AnalyticsServiceInit::OnCreate() {
  // Logged before the work, so if the instantiation throws, the log already shows which step was
  // running.
  LogStartUp("Creating the analytics service's object.");
  InstantiateChild(&AnalyticsKeyStorage::AnalyticsServiceTemplate, "AnalyticsServiceTemplate");
}

void AnalyticsServiceInit::OnStart() {
  LogStartUp("Calling the analytics service's initialisation.");
  Engine().Service<host::AnalyticsClient>().Initialize();
}

void AttributionServiceInit::OnCreate() {
  LogStartUp("Creating the attribution service's object.");
  InstantiateChild(&AnalyticsKeyStorage::AttributionServiceTemplate, "AttributionServiceTemplate");
}

void SocialSdkInit::OnCreate() {
  LogStartUp("Calling the social SDK's initialisation.");
  Engine().Service<host::SocialClient>().Initialize();
}

void AttributionService::OnCreate() { Engine().Service<host::AttributionClient>().RecordLaunch(UtcNow()); }

}  // namespace AnalyticsInitializer

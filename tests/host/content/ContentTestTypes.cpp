/*
 * Tells the type registry how content files spell the test types, and implements the hooks of the
 * probe and the installer. The names given here are the keys and "$type" values that the tests
 * write in their JSON, so renaming one breaks those files. The rules attached to fields, such as
 * minimums and required values, produce the errors that the validator tests expect.
 */
#include "ContentTestTypes.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

namespace test {

// Keeps the container by address, so the pointer is good only as long as that container lives. The
// service is resolved at this moment and not looked up again later.
void HookProbe::OnInject(host::DiContainer& from) {
  ++injections;
  container = &from;
  service = from.TryResolve<Service>();
  Note("Inject");
}

// Probes share the engine's one journal, so its order shows the order of hooks across objects. A
// probe labelled "a" writes "a:Inject".
void HookProbe::Note(const char* hook) { Engine().Service<HookJournal>().entries.push_back(label + ":" + hook); }

void ServiceInstaller::InstallBindings(host::DiContainer& container) {
  // The result is used without a check, so a Service must sit on the same object.
  container.BindInstance(*GetComponent<Service>());
}

void RegisterTestTypes(host::content::TypeRegistry& registry) {
  using host::content::Min;
  using host::content::OwnComponentByDefault;
  using host::content::Range;
  using host::content::Required;
  registry.Enum<Mode>("test::Mode", {{"Idle", Mode::Idle}, {"Patrol", Mode::Patrol}, {"Chase", Mode::Chase}});
  // The minimum is inclusive: 0 coins pass, -1 is reported.
  registry.Record<Reward>("test::Reward")
      .Field("multiplier", &Reward::multiplier)
      .Field("coins", &Reward::coins, Min(0));
  // Has no fields of its own, but gives Damage and Stun a common base for the list of effects.
  registry.Record<Effect>("test::Effect");
  registry.Record<Damage>("test::Damage").Base<Effect>().Field("damage", &Damage::damage, Min(0));
  registry.Record<Stun>("test::Stun").Base<Effect>().Field("duration", &Stun::duration, Min(0));
  registry.Asset<Item>("test::Item").Field("title", &Item::title);
  registry.Asset<LevelInfo>("test::LevelInfo")
      .Field("title", &LevelInfo::title)
      .Field("next", &LevelInfo::next)
      .Field("enemy", &LevelInfo::enemy)
      .Field("reward", &LevelInfo::reward)
      .Field("effects", &LevelInfo::effects)
      .Field("prices", &LevelInfo::prices)
      .Field("mode", &LevelInfo::mode);
  registry.Component<Mover>("test::Mover")
      .Field("speed", &Mover::speed, Range(0, 100))
      .Field("lives", &Mover::lives, Min(0))
      .Field("label", &Mover::label)
      .Field("visible", &Mover::visible)
      .Field("offset", &Mover::offset)
      .Field("tint", &Mover::tint)
      .Field("mode", &Mover::mode)
      .Field("target", &Mover::target)
      .Field("body", &Mover::body)
      .Field("partner", &Mover::partner)
      .Field("waypoints", &Mover::waypoints)
      .Field("level", &Mover::level)
      .Field("eye", &Mover::eye, OwnComponentByDefault());
  // Takes over the fields of Mover through its base and adds one.
  registry.Component<Chaser>("test::Chaser").Base<Mover>().Field("rage", &Chaser::rage);
  registry.Record<Gate>("test::Gate").Field("scene", &Gate::scene, Required() | host::content::ScenePath());
  // The gate and its scene are both required, so a stage without a gate is reported at the scene
  // inside it.
  registry.Asset<Stage>("test::Stage")
      .Field("gate", &Stage::gate, Required())
      .Field("backdrop", &Stage::backdrop, host::content::TemplatePath())
      .Field("items", &Stage::items, Required() | host::content::NotEmpty())
      .Field("waves", &Stage::waves, host::content::Max(1000));
  registry.Component<Anchor>("test::Anchor")
      .Field("target", &Anchor::target, Required())
      .Field("stage", &Anchor::stage)
      .Field("weight", &Anchor::weight);
  registry.Component<HookProbe>("test::HookProbe").Field("label", &HookProbe::label);
  registry.Component<Service>("test::Service");
  registry.Component<ServiceInstaller>("test::ServiceInstaller");
}

}  // namespace test

/*
 * Holds named bools and triggers for one object and, each frame, lets a set trigger move the
 * controller's state machine before the pose is stepped. Values sit in two lists: one parallel to
 * the declared parameters, the other parallel to the controller's trigger names. Access by name
 * goes through ValueOf, while OnUpdate works by index alone. OnCreate has to come before the first
 * update, because it builds the index table and binds the playback.
 */
#include "host/animation/Animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

namespace host {

namespace {
const char* TypeName(AnimatorParameterType type) { return type == AnimatorParameterType::Bool ? "bool" : "trigger"; }

// Returns a reference even without a controller, hence the static empty list.
const std::vector<std::string>& TriggersOf(const AnimatorController* controller) {
  static const std::vector<std::string> kNone;
  return controller != nullptr ? controller->Resolved().triggers : kNone;
}
}  // namespace

void Animator::RegisterType(content::TypeRegistry& registry) {
  registry.Enum<AnimatorParameterType>(
      "host::AnimatorParameterType", {{"Bool", AnimatorParameterType::Bool}, {"Trigger", AnimatorParameterType::Trigger}});
  registry.Record<AnimatorParameter>("host::AnimatorParameter")
      .Field("name", &AnimatorParameter::name)
      .Field("type", &AnimatorParameter::type)
      .Field("defaultBool", &AnimatorParameter::defaultBool);
  AnimationClip::RegisterType(registry);
  AnimatorController::RegisterType(registry);
  registry.Component<Animator>("host::Animator")
      .Field("parameters", &Animator::parameters)
      .Field("controller", &Animator::controller);
}

// Reports repeated parameter names, then maps each controller trigger to the place that stores its
// value and binds the playback, which poses the object at once.
void Animator::OnCreate() {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const auto first = std::find_if(parameters.begin(), parameters.end(),
                                    [&](const AnimatorParameter& p) { return p.name == parameters[i].name; });
    // The search returns the first parameter of that name, so a different index means a repeat:
    // for a, b, a the third entry finds index 0 and is reported.
    if (static_cast<std::size_t>(first - parameters.begin()) != i) {
      Engine().Log().Error(
          fmt::format("Animator on '{}' declares the parameter '{}' twice; the first one is used", Name(),
                      parameters[i].name));
    }
  }
  if (controller == nullptr) return;
  declaredTriggers_.clear();
  for (const std::string& trigger : TriggersOf(controller)) {
    const auto declared =
        std::find_if(parameters.begin(), parameters.end(), [&](const AnimatorParameter& p) { return p.name == trigger; });
    // A bool of the same name does not hold the trigger; the entry is then -1 and the value lives
    // in controllerTriggers_.
    const bool holds = declared != parameters.end() && declared->type == AnimatorParameterType::Trigger;
    declaredTriggers_.push_back(holds ? static_cast<int>(declared - parameters.begin()) : -1);
  }
  // Called for its resize: TriggerOfTransition indexes controllerTriggers_ directly, so it must
  // have its full size before the first update.
  ControllerTriggers();
  playback_.Bind(*controller, Transform(), Engine().Log(), Name());
}

// Reads the controller without a null check, relying on TakesFrameSteps being true only when there
// is one.
void Animator::OnUpdate() {
  // One transition a frame, the first in the controller's order whose trigger is set.
  for (const AnimatorController::Transition& transition : controller->Resolved().transitions) {
    // A transition that cannot leave the current state is passed over with its trigger untouched,
    // so the trigger stays set until a fitting state is reached. A negative from matches any
    // state.
    if (transition.from >= 0 && transition.from != playback_.State()) continue;
    std::uint8_t& fired = TriggerOfTransition(transition.trigger);
    if (fired == 0) continue;
    // Taking the transition uses up its trigger; triggers of later transitions remain set for the
    // following frames.
    fired = 0;
    playback_.Enter(transition.to, transition.blendTime);
    break;
  }
  // The state before the step: a clip that ends returns to the default state within it.
  const int playing = playback_.State();
  // Runs after the transition, so a state entered this frame also gets its first step this frame.
  if (playback_.Advance(Engine().Time().DeltaTime())) {
    OnClipEnded(controller->states[static_cast<std::size_t>(playing)].name);
  }
}

// Gives the one stored byte behind a trigger, so SetTrigger by name and the transitions see the
// same value. With declaredTriggers_ holding 2, that is entry 2 of Values().
std::uint8_t& Animator::TriggerOfTransition(std::size_t trigger) {
  const int declared = declaredTriggers_[trigger];
  return declared >= 0 ? Values()[static_cast<std::size_t>(declared)] : controllerTriggers_[trigger];
}

bool Animator::HasState(std::string_view name) const {
  return controller != nullptr && std::any_of(controller->states.begin(), controller->states.end(),
                                              [&](const AnimatorState& state) { return state.name == name; });
}

bool Animator::IsParameterDefined(std::string_view name) const {
  const std::vector<std::string>& triggers = TriggersOf(controller);
  return std::any_of(parameters.begin(), parameters.end(), [&](const AnimatorParameter& p) { return p.name == name; }) ||
         std::find(triggers.begin(), triggers.end(), name) != triggers.end();
}

bool Animator::GetBool(std::string_view name) const {
  const std::uint8_t* value = ValueOf(name, AnimatorParameterType::Bool);
  return value != nullptr && *value != 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (std::uint8_t* held = ValueOf(name, AnimatorParameterType::Bool)) *held = value ? 1 : 0;
}

void Animator::SetTrigger(std::string_view name) {
  // The only caller that accepts unknown names with a single warning; the other accessors log an
  // error on each call.
  if (std::uint8_t* held = ValueOf(name, AnimatorParameterType::Trigger, true)) *held = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  if (std::uint8_t* held = ValueOf(name, AnimatorParameterType::Trigger)) *held = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const std::uint8_t* value = ValueOf(name, AnimatorParameterType::Trigger);
  return value != nullptr && *value != 0;
}

// Looks among the declared parameters first, then among the controller's triggers, so a declared
// name hides a controller trigger of the same name. The pointer goes into a vector that can grow,
// so callers use it at once and do not keep it.
std::uint8_t* Animator::ValueOf(std::string_view name, AnimatorParameterType type, bool warnOnceWhenUnknown) const {
  std::uint8_t* value = nullptr;
  // Stays Trigger when the name comes from the controller, as those names are all triggers; a
  // declared parameter replaces it with its own type.
  AnimatorParameterType held = AnimatorParameterType::Trigger;
  const std::vector<std::string>& triggers = TriggersOf(controller);
  const auto found =
      std::find_if(parameters.begin(), parameters.end(), [&](const AnimatorParameter& p) { return p.name == name; });
  if (found != parameters.end()) {
    held = found->type;
    value = &Values()[static_cast<std::size_t>(found - parameters.begin())];
  } else if (const auto trigger = std::find(triggers.begin(), triggers.end(), name); trigger != triggers.end()) {
    value = &ControllerTriggers()[static_cast<std::size_t>(trigger - triggers.begin())];
  } else if (!warnOnceWhenUnknown) {
    Engine().Log().Error(fmt::format("Animator on '{}' has no parameter '{}'", Name(), name));
    return nullptr;
  } else {
    // Remembers the names already warned of, so code that sets an unknown trigger every frame logs
    // it once per animator.
    if (std::find(warnedTriggers_.begin(), warnedTriggers_.end(), name) == warnedTriggers_.end()) {
      warnedTriggers_.emplace_back(name);
      Engine().Log().Warning(fmt::format("Animator on '{}' has no trigger '{}'; setting it does nothing", Name(), name));
    }
    return nullptr;
  }
  if (held == type) return value;
  Engine().Log().Error(fmt::format("Animator parameter '{}' on '{}' is a {}, not a {}", name, Name(), TypeName(held),
                                   TypeName(type)));
  return nullptr;
}

// Grows the list to match the parameters and leaves existing entries alone. Entry i belongs to
// parameter i, so parameters may be appended after first use but not reordered.
std::vector<std::uint8_t>& Animator::Values() const {
  // Parameters declared after the first use start from their defaults too.
  for (std::size_t i = values_.size(); i < parameters.size(); ++i) {
    // Only a bool can start set; defaultBool is ignored on a trigger.
    values_.push_back(parameters[i].type == AnimatorParameterType::Bool && parameters[i].defaultBool ? 1 : 0);
  }
  return values_;
}

// Resizing keeps the values already set and adds new entries as 0, so repeated calls do not clear
// a pending trigger.
std::vector<std::uint8_t>& Animator::ControllerTriggers() const {
  controllerTriggers_.resize(TriggersOf(controller).size(), 0);
  return controllerTriggers_;
}

}  // namespace host

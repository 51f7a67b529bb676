#include "host/animation/Animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

namespace host {

namespace {
const char* TypeName(AnimatorParameterType type) { return type == AnimatorParameterType::Bool ? "bool" : "trigger"; }
}  // namespace

void Animator::RegisterType(content::TypeRegistry& registry) {
  registry.Enum<AnimatorParameterType>(
      "host::AnimatorParameterType", {{"Bool", AnimatorParameterType::Bool}, {"Trigger", AnimatorParameterType::Trigger}});
  registry.Record<AnimatorParameter>("host::AnimatorParameter")
      .Field("name", &AnimatorParameter::name)
      .Field("type", &AnimatorParameter::type)
      .Field("defaultBool", &AnimatorParameter::defaultBool);
  registry.Component<Animator>("host::Animator").Field("parameters", &Animator::parameters);
}

void Animator::OnCreate() {
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const auto first = std::find_if(parameters.begin(), parameters.end(),
                                    [&](const AnimatorParameter& p) { return p.name == parameters[i].name; });
    if (static_cast<std::size_t>(first - parameters.begin()) != i) {
      Engine().Log().Error(
          fmt::format("Animator on '{}' declares the parameter '{}' twice; the first one is used", Name(),
                      parameters[i].name));
    }
  }
}

bool Animator::IsParameterDefined(std::string_view name) const {
  return std::any_of(parameters.begin(), parameters.end(), [&](const AnimatorParameter& p) { return p.name == name; });
}

bool Animator::GetBool(std::string_view name) const {
  const int index = IndexOf(name, AnimatorParameterType::Bool);
  return index >= 0 && Values()[index];
}

void Animator::SetBool(std::string_view name, bool value) {
  const int index = IndexOf(name, AnimatorParameterType::Bool);
  if (index >= 0) Values()[index] = value;
}

void Animator::SetTrigger(std::string_view name) {
  const int index = IndexOf(name, AnimatorParameterType::Trigger);
  if (index >= 0) Values()[index] = true;
}

void Animator::ResetTrigger(std::string_view name) {
  const int index = IndexOf(name, AnimatorParameterType::Trigger);
  if (index >= 0) Values()[index] = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  const int index = IndexOf(name, AnimatorParameterType::Trigger);
  return index >= 0 && Values()[index];
}

int Animator::IndexOf(std::string_view name, AnimatorParameterType type) const {
  const auto found =
      std::find_if(parameters.begin(), parameters.end(), [&](const AnimatorParameter& p) { return p.name == name; });
  if (found == parameters.end()) {
    Engine().Log().Error(fmt::format("Animator on '{}' has no parameter '{}'", Name(), name));
    return -1;
  }
  if (found->type != type) {
    Engine().Log().Error(fmt::format("Animator parameter '{}' on '{}' is a {}, not a {}", name, Name(),
                                     TypeName(found->type), TypeName(type)));
    return -1;
  }
  return static_cast<int>(found - parameters.begin());
}

std::vector<bool>& Animator::Values() const {
  // Parameters declared after the first use start from their defaults too.
  for (std::size_t i = values_.size(); i < parameters.size(); ++i) {
    values_.push_back(parameters[i].type == AnimatorParameterType::Bool && parameters[i].defaultBool);
  }
  return values_;
}

}  // namespace host

#pragma once

#include <string>
#include <vector>

#include "host/animation/Animator.h"
#include "host/scene/GameObject.h"

namespace animation_test {

// A "Model" child of `unit` with an animator declaring `triggers`, as a unit's model carries it.
inline host::Animator& AddAnimatedModel(host::GameObject& unit, const std::vector<std::string>& triggers) {
  auto& animator = unit.CreateChild("Model").AddComponent<host::Animator>();
  for (const std::string& trigger : triggers)
    animator.parameters.push_back({trigger, host::AnimatorParameterType::Trigger});
  return animator;
}

// The triggers set since the last call, in the order the animator declares them; each is reset,
// so that a trigger set twice between calls shows once.
inline std::vector<std::string> TakeSetTriggers(host::Animator& animator) {
  std::vector<std::string> set;
  for (const host::AnimatorParameter& parameter : animator.parameters) {
    if (!animator.IsTriggerSet(parameter.name)) continue;
    set.push_back(parameter.name);
    animator.ResetTrigger(parameter.name);
  }
  return set;
}

}  // namespace animation_test

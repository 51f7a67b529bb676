#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/scene/Component.h"

namespace host {

namespace content {
class TypeRegistry;
}

enum class AnimatorParameterType { Bool, Trigger };

// A parameter the designer declares on an animator; `defaultBool` is its starting value.
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  bool defaultBool = false;
};

// The parameters of an animation controller: named booleans and triggers. A trigger stays set
// until it is reset. Reaching a parameter that is not declared, or one of the other type, is an
// error in the log and changes nothing.
class Animator final : public Component {
 public:
  std::vector<AnimatorParameter> parameters;

  bool IsParameterDefined(std::string_view name) const;
  // False, besides the error, for a missing parameter.
  bool GetBool(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  static void RegisterType(content::TypeRegistry& registry);

 protected:
  void OnCreate() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  // The index of the declared parameter of that name and type, or -1 after logging why not.
  int IndexOf(std::string_view name, AnimatorParameterType type) const;
  // Current values, one per declared parameter, started from the defaults on first use.
  std::vector<bool>& Values() const;

  mutable std::vector<bool> values_;
};

}  // namespace host

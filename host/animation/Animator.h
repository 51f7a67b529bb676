#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/animation/AnimatorPlayback.h"
#include "host/core/Event.h"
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

// Named booleans and triggers and, with a controller, the clips they play. A trigger stays set
// until a transition takes it or it is reset. The triggers of the controller's transitions count
// as declared. Reaching a parameter that is not declared, or one of the other type, is an error
// in the log and changes nothing; setting a trigger nobody declared is only warned of, once.
class Animator final : public Component {
 public:
  std::vector<AnimatorParameter> parameters;
  const AnimatorController* controller = nullptr;

  bool IsParameterDefined(std::string_view name) const;
  // False, besides the error, for a missing parameter.
  bool GetBool(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;
  // Whether the controller has a state of that name.
  bool HasState(std::string_view name) const;

  // Raised with the state's name on the frame its clip, one that does not loop, plays to its end.
  Event<const std::string&> OnClipEnded;

  static void RegisterType(content::TypeRegistry& registry);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  bool TakesFrameSteps() const override { return controller != nullptr; }
  bool TakesLateFrameSteps() const override { return false; }

 private:
  // The value of a parameter of that name and type, or none after logging why not; a name
  // nobody declared is only a warning, once per name, with `warnOnceWhenUnknown`.
  std::uint8_t* ValueOf(std::string_view name, AnimatorParameterType type, bool warnOnceWhenUnknown = false) const;
  // Current values, one per declared parameter, started from the defaults on first use.
  std::vector<std::uint8_t>& Values() const;
  // Current values of the controller's triggers that no parameter declares.
  std::vector<std::uint8_t>& ControllerTriggers() const;
  std::uint8_t& TriggerOfTransition(std::size_t trigger);

  mutable std::vector<std::uint8_t> values_;
  mutable std::vector<std::uint8_t> controllerTriggers_;
  // Per trigger of the controller, the declared trigger parameter that holds it, or -1.
  std::vector<int> declaredTriggers_;
  mutable std::vector<std::string> warnedTriggers_;
  AnimatorPlayback playback_;
};

}  // namespace host

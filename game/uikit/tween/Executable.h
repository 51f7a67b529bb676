#pragma once

#include "host/core/Event.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

namespace TweenComponents {

// Anything that runs forward or in reverse and tells when a run starts and completes.
class Executable : public host::Component {
 public:
  bool IsStraight() const { return isStraight_; }
  void SetIsStraight(bool value) { isStraight_ = value; }
  bool IsCompleted() const { return isCompleted_; }
  void SetIsCompleted(bool value) { isCompleted_ = value; }

  // Records the direction, clears the completion and raises OnStarted.
  virtual void Execute(bool straight);
  // Marks the run completed and raises OnCompleted.
  virtual void OnExecutionCompelted();

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Event<> OnStarted;
  host::Event<> OnCompleted;

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  bool isStraight_ = false;
  bool isCompleted_ = false;
};

}  // namespace TweenComponents

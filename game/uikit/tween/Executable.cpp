/*
 * Keeps an executable's run state and notifies its listeners. The state is written before each
 * event is raised, so a listener that reads the direction or the completion sees the current run.
 */
#include "game/uikit/tween/Executable.h"

#include "host/content/TypeBuilder.h"

namespace TweenComponents {

void Executable::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<Executable>("TweenComponents::Executable");
}

void Executable::Execute(bool straight) {
  isStraight_ = straight;
  isCompleted_ = false;
  OnStarted.Raise();
}

void Executable::OnExecutionCompelted() {
  isCompleted_ = true;
  OnCompleted.Raise();
}

}  // namespace TweenComponents

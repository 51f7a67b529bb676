#include "app/Autoplay.h"

#include "app/IdleInput.h"

// Until the bot plays, an autoplay run loads the start scene, runs its first frame and ends.
std::unique_ptr<InputSource> MakeAutoplayInput(host::Engine& engine, std::optional<int>) {
  engine.Log().Warning("The autoplay bot is not built yet: the run ends after its first frame.");
  return std::make_unique<IdleInput>(1);
}

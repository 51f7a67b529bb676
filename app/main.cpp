#include <cstdio>

#include "host/Engine.h"

// Until the game's scenes exist, the executable runs the host for a moment and says so.
int main() {
  host::Engine engine;
  host::Scene& scene = engine.Scenes().CreateScene("Empty");
  scene.CreateGameObject("Host");
  engine.RunFrames(60);
  engine.Log().Info("The host ran 60 frames of an empty scene; the game itself is not built yet.");
  return 0;
}

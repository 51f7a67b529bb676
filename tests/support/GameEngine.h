#pragma once

#include "game/GameTypes.h"
#include "support/MemoryContentEngine.h"

namespace test {

// A fresh engine with every host and game type registered and content files held in memory.
struct GameEngine : MemoryContentEngine {
  GameEngine() { RegisterGameTypes(Types()); }
};

}  // namespace test

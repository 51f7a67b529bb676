#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

// The GL driver keeps some allocations reachable only from its own globals. Unloaded with each test's window, those
// read to LeakSanitizer as leaks of an unknown module, which no suppression can name; loaded once here, the driver
// stays until the process ends.
class KeepGlDriverLoaded final : public ::testing::Environment {
 public:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
  }
};

[[maybe_unused]] const ::testing::Environment* const kKeepGlDriverLoaded =
    ::testing::AddGlobalTestEnvironment(new KeepGlDriverLoaded);

}  // namespace

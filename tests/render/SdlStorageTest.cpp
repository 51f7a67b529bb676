#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/platform/PersistentData.h"
#include "host/render/SdlStorage.h"
#include "support/TestEngine.h"

namespace {

// The app's storage as the Android build asks for it names, on the desktop, the very folder the
// game keeps its saves in.
TEST(SdlStorageTest, TheAppsFolderIsTheGamesDataFolder) {
  test::TemporaryFolder home;
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::string kept = before != nullptr ? before : "";
  ::setenv("XDG_DATA_HOME", home.Path().c_str(), 1);

  const std::filesystem::path folder = host::render::AppDataFolder();

  EXPECT_EQ(folder, host::PersistentData::DefaultPath());
  EXPECT_EQ(folder, home.Path() / "lanethrow");
  EXPECT_TRUE(std::filesystem::is_directory(folder)) << "made ready to write in";
  if (before != nullptr) {
    ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
  } else {
    ::unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace

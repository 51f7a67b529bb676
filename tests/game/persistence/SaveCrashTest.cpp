#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "SaveTestSupport.h"
#include "game/GameTypes.h"
#include "game/persistence/StrongboxEntity.h"
#include "game/persistence/Utf16Text.h"
#include "host/content/TypeRegistry.h"

namespace {

using Tallowick::Strongbox::StrongboxEntity;

// Runs in the child: counts up from what the save holds, saving after every step, until killed.
// It tells the parent through `ready` once it is about to write.
[[noreturn]] void WriteForever(const std::filesystem::path& dataFolder, int ready) {
  host::EngineOptions options;
  options.consoleLogLevel = host::LogLevel::Error;
  host::Engine engine(options);
  RegisterGameTypes(engine.Service<host::content::TypeRegistry>());
  engine.Service<host::PersistentData>().SetPath(dataFolder);
  auto& save = StrongboxEntity::Save();
  const int* counter = save.resources.TryGetValue("Counter");
  const char signal = 1;
  if (::write(ready, &signal, 1) != 1) ::_exit(1);
  for (int next = counter != nullptr ? *counter + 1 : 1;; ++next) save.SetResourceValue("Counter", next);
}

// The writers use the shipped settings, so the save is scrambled with the shipped key.
int CounterIn(const std::string& scrambled) {
  using namespace Tallowick::Strongbox;
  const std::string text = EncodeUtf8Units(JsonSaver::EncryptOrDecrypt(DecodeUtf8Units(scrambled), -731));
  const nlohmann::json json = nlohmann::json::parse(text);
  const auto& keys = json.at("resources").at("_keys");
  return keys.empty() ? 0 : json.at("resources").at("_values").at(0).get<int>();
}

TEST(SaveCrashTest, KilledWritersNeverLeaveATornSave) {
  test::TemporaryFolder folder;
  const std::filesystem::path savePath = folder.Path() / "Prog" / "SData.json";
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
  int lastCounter = 0;
  int kills = 0;
  while (kills < 200) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteForever(folder.Path(), ready[1]);
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    // Killed at a random moment of its writing, however slow the machine.
    ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ++kills;
    const std::string text = test::ReadFile(savePath);
    int counter = 0;
    ASSERT_NO_THROW(counter = CounterIn(text)) << "after kill " << kills << ": " << text;
    ASSERT_GE(counter, lastCounter) << "a later state never goes back to an earlier one";
    lastCounter = counter;
  }
  EXPECT_GT(lastCounter, 0) << "the writers got to write";
}

}  // namespace

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "host/platform/Png.h"

namespace {

using ::testing::HasSubstr;

// The executable's window run, on SDL's offscreen video driver.
class AppWindowTest : public ::testing::Test {
 protected:
  app_test::AppResult RunInWindow(std::vector<std::string> arguments) const {
    std::vector<std::string> all{"--content", LANETHROW_TEST_DATA_DIR "/app/content", "--data-dir",
                                 (app.Folder() / "data").string(), "--screen", "90x160"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // Mesa's allocations escape the leak check, as in this program itself (LeakCheckOff.cpp).
    return app.Run(all, {"SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
  }

  app_test::AppRunner app;
};

TEST_F(AppWindowTest, ScreenshotSavesTheAskedFrameOfTheWindowAndQuits) {
  const std::filesystem::path file = app.Folder() / "frame.png";

  const auto result = RunInWindow({"--screenshot", file.string(), "--frames", "3"});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.err, HasSubstr("The run ended after 3 frames."));
  const std::string bytes = app_test::ReadFile(file);
  const auto picture = host::DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 90);
  EXPECT_EQ(picture->height, 160);
}

TEST_F(AppWindowTest, ARecordedWindowRunNamesItsSeedScreenAndLength) {
  const std::filesystem::path recording = app.Folder() / "window.rec";

  const auto result = RunInWindow({"--record", recording.string(), "--frames", "4", "--seed", "5"});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(app_test::ReadFile(recording), "lanethrow-input seed 5 screen 90x160\n4 end\n");
}

struct PaceCase {
  std::string name;
  std::vector<std::string> arguments;
  friend void PrintTo(const PaceCase& value, std::ostream* out) { *out << value.name; }
};

// Window runs paced in each way end after their frames like any other.
class AppWindowPaceTest : public AppWindowTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(AppWindowPaceTest, EndsAfterItsFrames) {
  std::vector<std::string> arguments = GetParam().arguments;
  arguments.insert(arguments.end(), {"--frames", "3"});

  const auto result = RunInWindow(arguments);

  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.err, HasSubstr("The run ended after 3 frames."));
}

INSTANTIATE_TEST_SUITE_P(
    Pacing, AppWindowPaceTest,
    ::testing::Values(PaceCase{"AtTheRefreshRate", {}}, PaceCase{"AtTheHighestFps", {"--fps", "1000"}},
                      PaceCase{"RecordedAtTheHighestFps", {"--fps", "1000", "--record", "run.rec"}},
                      PaceCase{"FastScreenshot", {"--fast", "--screenshot", "frame.png"}}),
    [](const ::testing::TestParamInfo<PaceCase>& param) { return param.param.name; });

}  // namespace

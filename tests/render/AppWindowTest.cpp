/*
 * These tests start the real executable with a window on an offscreen driver and judge it from
 * outside, by its exit code, its error output and the files it writes. They cover screenshots,
 * recordings, replays and the ways a run can be paced. The two helpers add the shared options and
 * environment, and each run gets a limited number of frames or a recording that ends, so it quits
 * by itself.
 */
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
  // Taken by value because the screen option is put in front of the caller's arguments. The small
  // fixed size is what the picture and recording checks below expect.
  app_test::AppResult RunInWindow(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), {"--screen", "90x160"});
    return RunInWindowOfItsOwnSize(arguments);
  }
  // A replay's window takes the recording's size.
  app_test::AppResult RunInWindowOfItsOwnSize(const std::vector<std::string>& arguments) const {
    // The data folder lies inside the runner's own folder, next to the files the tests ask the
    // program to write.
    std::vector<std::string> all{"--content", LANETHROW_TEST_DATA_DIR "/app/content", "--data-dir",
                                 (app.Folder() / "data").string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // Mesa's allocations escape the leak check, as in this program itself (LeakCheckOff.cpp).
    return app.Run(all, {"SDL_VIDEODRIVER=offscreen", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
  }

  app_test::AppRunner app;
};

TEST_F(AppWindowTest, ScreenshotSavesTheAskedFrameOfTheWindowAndQuits) {
  const std::filesystem::path file = app.Folder() / "frame.png";

  const auto result = RunInWindow({"--screenshot", file.string(), "--frames", "3"});

  // Stops here on failure and prints the program's error output, since the checks on the saved
  // file would say nothing about the cause.
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.err, HasSubstr("The run ended after 3 frames."));
  const std::string bytes = app_test::ReadFile(file);
  // ReadFile gives characters while the decoder takes unsigned bytes, so the same memory is viewed
  // as bytes without a copy. The view is valid only as long as the string lives.
  const auto picture = host::DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width, 90);
  EXPECT_EQ(picture->height, 160);
}

TEST_F(AppWindowTest, ARecordedWindowRunNamesItsSeedScreenAndLength) {
  const std::filesystem::path recording = app.Folder() / "window.rec";

  const auto result = RunInWindow({"--record", recording.string(), "--frames", "4", "--seed", "5"});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  // With no input the recording is just two lines: a header with the seed and screen, and an end
  // line carrying the frame count, 4 here as asked by --frames.
  EXPECT_EQ(app_test::ReadFile(recording), "lanethrow-input seed 5 screen 90x160\n4 end\n");
}

// A recording replayed in a window reaches the game as it did headless, and a frame of it can be
// saved as a picture: that is how the documentation's sequences are taken.
TEST_F(AppWindowTest, AReplayInAWindowPlaysTheRecordingOnItsScreenAndCanBePictured) {
  const std::filesystem::path recording = LANETHROW_TEST_DATA_DIR "/app/Pointer.rec";
  const std::filesystem::path again = app.Folder() / "again.rec";
  const std::filesystem::path file = app.Folder() / "frame.png";

  // Replays and records at once, so a recording equal to the source shows that the input came
  // through unchanged. No --frames is given: the replay itself ends the run, after 40 frames.
  const auto result = RunInWindowOfItsOwnSize({"--replay", recording.string(), "--record", again.string(),
                                               "--fast", "--log-level", "debug"});
  // The second run stops at 20 frames, partway through the 40 of the recording, and pictures the
  // game in mid-replay.
  const auto pictured = RunInWindowOfItsOwnSize({"--replay", recording.string(), "--fast", "--screenshot",
                                                 file.string(), "--frames", "20"});

  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(app_test::ReadFile(again), app_test::ReadFile(recording));
  EXPECT_THAT(result.err, HasSubstr("seed 7 on a screen of 600 x 1000"));
  // The fractions matter: the position must reach the game as recorded, not rounded to whole
  // window pixels.
  EXPECT_THAT(result.err, HasSubstr("Frame 3: pointer -1 move at (310.5, 520.25)"));
  EXPECT_THAT(result.err, HasSubstr("The run ended after 40 frames."));
  ASSERT_EQ(pictured.exitCode, 0) << pictured.err;
  const std::string bytes = app_test::ReadFile(file);
  const auto picture = host::DecodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_TRUE(picture.has_value());
  // The size comes from the recording, 600 x 1000, as neither run passes --screen.
  EXPECT_EQ(picture->width, 600);
  EXPECT_EQ(picture->height, 1000);
}

struct PaceCase {
  std::string name;
  std::vector<std::string> arguments;
  // GoogleTest finds this by argument-dependent lookup and prints a failing case by its name
  // instead of its raw contents.
  friend void PrintTo(const PaceCase& value, std::ostream* out) { *out << value.name; }
};

// Window runs paced in each way end after their frames like any other.
class AppWindowPaceTest : public AppWindowTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(AppWindowPaceTest, EndsAfterItsFrames) {
  // A copy, since the parameter is const and shared by the suite, and the frame limit has to be
  // appended.
  std::vector<std::string> arguments = GetParam().arguments;
  arguments.insert(arguments.end(), {"--frames", "3"});

  const auto result = RunInWindow(arguments);

  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.err, HasSubstr("The run ended after 3 frames."));
}

// The first case adds no options and so runs at the default pace. The names become part of the
// test names, where GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pacing, AppWindowPaceTest,
    ::testing::Values(PaceCase{"AtTheRefreshRate", {}}, PaceCase{"AtTheHighestFps", {"--fps", "1000"}},
                      PaceCase{"RecordedAtTheHighestFps", {"--fps", "1000", "--record", "run.rec"}},
                      PaceCase{"FastScreenshot", {"--fast", "--screenshot", "frame.png"}}),
    [](const ::testing::TestParamInfo<PaceCase>& param) { return param.param.name; });

}  // namespace

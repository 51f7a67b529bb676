/*
 * Checks that a folder watcher names the files that were written, deleted or renamed since it was
 * last asked. Each test runs once with system notifications and once with polling, and both ways
 * must give the same answers. The tests change real files in a temporary folder and then ask.
 * Names are expected relative to the watched folder, with forward slashes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "host/platform/FolderWatcher.h"
#include "support/TestEngine.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using Mode = host::FolderWatcher::Mode;

// A content folder with a level and a template, watched one way or the other. Files are written
// whole before each look: the watcher is asked, never waited for.
class FolderWatcherTest : public ::testing::TestWithParam<Mode> {
 protected:
  // The files must exist before the watcher does, so that they count as its starting state and not
  // as changes. That is why the watcher is an optional that is filled in last.
  FolderWatcherTest() {
    Write("levels/Level001.json", "{}");
    Write("templates/Grunt.json", "{}");
    watcher.emplace(folder.Path(), GetParam());
  }

  void Write(const std::string& file, const std::string& text) {
    std::filesystem::create_directories((folder.Path() / file).parent_path());
    // The stream is a temporary, so the file is closed when this statement ends and a following
    // look finds the whole text.
    std::ofstream(folder.Path() / file, std::ios::trunc) << text;
  }
  // Starts from an empty list each time, so that a look shows only its own findings.
  std::vector<std::string> Changes() {
    std::vector<std::string> changed;
    watcher->Changes(changed);
    return changed;
  }

  // Declared before the watcher and so destroyed after it: the folder is still there while the
  // watcher shuts down.
  test::TemporaryFolder folder;
  std::optional<host::FolderWatcher> watcher;
};

// If the watcher used another way than the one asked for, the remaining tests could pass without
// trying the one they are named after.
TEST_P(FolderWatcherTest, ItUsesTheWayAskedFor) { EXPECT_EQ(watcher->UsedMode(), GetParam()); }

TEST_P(FolderWatcherTest, NothingChangedIsNothingToSay) {
  EXPECT_THAT(Changes(), IsEmpty());
  // The second look shows that looking does not itself count as a change.
  EXPECT_THAT(Changes(), IsEmpty());
}

TEST_P(FolderWatcherTest, AWrittenFileIsReportedOnceWhereverItLies) {
  Write("levels/Level001.json", R"({"changed": true})");
  Write("ProjectSettings.json", "{}");

  // Each file must appear exactly once, but the order is left open.
  EXPECT_THAT(Changes(), UnorderedElementsAre("levels/Level001.json", "ProjectSettings.json"));
  EXPECT_THAT(Changes(), IsEmpty()) << "told once";
}

TEST_P(FolderWatcherTest, DeletedAndRenamedFilesAreChangesToo) {
  std::filesystem::remove(folder.Path() / "templates/Grunt.json");
  Write("levels/Level002.json.tmp", "{}");
  std::filesystem::rename(folder.Path() / "levels/Level002.json.tmp", folder.Path() / "levels/Level002.json");

  const std::vector<std::string> changed = Changes();

  // Looks only for the names that matter, so a report of the temporary name as well does not fail
  // the test.
  EXPECT_THAT(changed, ::testing::Contains("templates/Grunt.json"));
  EXPECT_THAT(changed, ::testing::Contains("levels/Level002.json")) << "as an editor saves: write aside, rename";
}

TEST_P(FolderWatcherTest, FilesOfANewFolderAreSeenAndSoIsTheFolderLater) {
  Write("animations/Idle.json", "{}");
  // Folder and file are both there before the watcher is asked again, so it has to find a file in
  // a folder it did not know. The folder itself must not be listed.
  EXPECT_THAT(Changes(), ElementsAre("animations/Idle.json"));

  Write("animations/Idle.json", R"({"length": 1})");
  EXPECT_THAT(Changes(), ElementsAre("animations/Idle.json")) << "the new folder is watched from then on";
}

INSTANTIATE_TEST_SUITE_P(Ways, FolderWatcherTest, ::testing::Values(Mode::Notifications, Mode::Polling),
                         [](const ::testing::TestParamInfo<Mode>& param) {
                           return param.param == Mode::Notifications ? "Notifications" : "Polling";
                         });

}  // namespace

/*
 * Checks that a change to a content file during play restarts the level, and that a broken change
 * only shows its errors. The fixture copies the shipped content so that it can be edited, and
 * EditsAtFrames makes the edits from inside the frame loop. The ContentWatch stands between that
 * source and RunSession: it is handed to the session as its input, and afterwards tells whether a
 * restart was asked for and what its overlay shows.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "app/ContentWatch.h"
#include "app/GameSession.h"
#include "app/IdleInput.h"
#include "app/RunSession.h"
#include "game/battle/EnemyEntityBase.h"
#include "support/TestEngine.h"

namespace {

using ::testing::HasSubstr;

constexpr int kFrameLimit = 600;
// Far enough below kFrameLimit that a restart can be told from a run that reached its limit.
constexpr int kEditFrame = 60;
const char* const kLevelScene = "scenes/Level001.json";

// No pointer input; on chosen frames, edits of the content folder as a designer makes them.
class EditsAtFrames final : public InputSource {
 public:
  using Edit = std::pair<int, std::function<void()>>;
  explicit EditsAtFrames(std::vector<Edit> edits) : edits_(std::move(edits)) {}
  bool Read(int frame, std::vector<host::ui::PointerInputEvent>&) override {
    // Edits for the same frame run in the order of the list. The result is true for each frame, so
    // this source does not end the run itself.
    for (const auto& [at, edit] : edits_) {
      if (at == frame) edit();
    }
    return true;
  }

 private:
  std::vector<Edit> edits_;
};

// These must match the scene file to the last space and line break, since EditLevel looks for the
// exact text. The first number is x, so the move only flips its sign.
const std::string kGrunt2 = "2.333,\n          0,\n          9.9";
const std::string kGrunt2Moved = "-2.333,\n          0,\n          9.9";
// On Grunt 1's cell.
const std::string kGrunt2OnGrunt1 = "-2.333,\n          0,\n          7.5";

// A designer's run of the first level on a copy of the shipped content, driven frame by frame.
class ContentWatchTest : public ::testing::Test {
 protected:
  ContentWatchTest() {
    // The copy has to be there before a test creates its session, which reads the content from it.
    std::filesystem::copy(LANETHROW_CONTENT_DIR, Content(), std::filesystem::copy_options::recursive);
    const std::array<const char*, 7> arguments{"--watch", "--content", contentPath_.c_str(), "--data-dir",
                                               dataPath_.c_str(), "--log-level", "error"};
    options = ParseOptions(arguments);
  }

  std::filesystem::path Content() const { return folder_.Path() / "content"; }

  void EditLevel(const std::string& from, const std::string& to) {
    const std::filesystem::path file = Content() / kLevelScene;
    std::string text = app_test::ReadFile(file);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    app_test::WriteFile(file, text);
  }

  // Plays until the watch ends the run or the frame limit; the frames run.
  int Watch(GameSession& session, ContentWatch& watch) {
    FixedPace pace(session.Engine());
    // The limit stops a run in which no restart is asked for, so such a test ends with exactly 600
    // frames.
    options.frames = kFrameLimit;
    RunSession(session, watch, pace, options, {1, {720, 1280}});
    return frames_ = static_cast<int>(session.Engine().Time().FrameCount());
  }

  static float GruntX(host::Engine& engine, const std::string& name) {
    std::vector<EnemyEntityBase*> enemies;
    engine.Scenes().FindObjectsOfType(enemies);
    for (EnemyEntityBase* enemy : enemies) {
      if (enemy->GameObject().Name() == name) return enemy->Transform().Position().x;
    }
    // The ASSERT macros return without a value and cannot be used in a function returning a float,
    // so the failure is added by hand.
    ADD_FAILURE() << "no enemy " << name;
    return 0.0f;
  }

  // Must stay before the two paths: fields are initialised in the order they are declared, and
  // both paths are built from this folder.
  test::TemporaryFolder folder_;
  std::string contentPath_ = Content().string();
  std::string dataPath_ = (folder_.Path() / "data").string();
  Options options;
  int frames_ = 0;
};

TEST_F(ContentWatchTest, AChangedLevelFileEndsTheRunAndTheNextSessionPlaysTheNewData) {
  {
    // The inner block destroys the first session and its watch before the second session is
    // created from the same options.
    GameSession session(options, GameEngineOptions(options, 1));
    EditsAtFrames edit({{kEditFrame, [&] { EditLevel(kGrunt2, kGrunt2Moved); }}});
    ContentWatch watch(session.Engine(), options, edit);
    const int frames = Watch(session, watch);
    ASSERT_TRUE(watch.RestartAsked());
    EXPECT_LE(frames, kEditFrame + ContentWatch::kSettleFrames + 2) << "well within a second of the change";
    EXPECT_FALSE(watch.Overlay().IsShown());
  }
  GameSession again(options, GameEngineOptions(options, 1));
  IdleInput idle(30);
  FixedPace pace(again.Engine());
  RunSession(again, idle, pace, options, {1, {720, 1280}});
  EXPECT_LT(GruntX(again.Engine(), "Grunt 2"), 0.0f) << "the moved enemy stands on the left, where the file says";
}

TEST_F(ContentWatchTest, ABrokenFileIsShownAndTheLevelGoesOnAsItWas) {
  GameSession session(options, GameEngineOptions(options, 1));
  EditsAtFrames edit({{kEditFrame, [&] { EditLevel(kGrunt2, kGrunt2OnGrunt1); }}});
  ContentWatch watch(session.Engine(), options, edit);
  const int frames = Watch(session, watch);

  EXPECT_FALSE(watch.RestartAsked());
  EXPECT_EQ(frames, kFrameLimit) << "the run went on to its end";
  // The file already says -2.333 by now, so a positive x shows that the level did not take it
  // over.
  EXPECT_GT(GruntX(session.Engine(), "Grunt 2"), 0.0f) << "the running level is untouched";
  ASSERT_TRUE(watch.Overlay().IsShown());
  const std::vector<std::string> lines = watch.Overlay().Lines();
  std::string shown;
  // Joined into one text, so the checks do not depend on which line of the overlay holds them.
  for (const std::string& line : lines) shown += line + " ";
  EXPECT_THAT(shown, HasSubstr("scenes/Level001"));
  EXPECT_THAT(shown, HasSubstr("$.scene["));
}

TEST_F(ContentWatchTest, FixingTheBrokenFileHidesTheErrorsAndRestarts) {
  GameSession session(options, GameEngineOptions(options, 1));
  // The second edit, at frame 180, searches for the text the first one wrote at frame 60, so it
  // can only succeed after it.
  EditsAtFrames edits({{kEditFrame, [&] { EditLevel(kGrunt2, kGrunt2OnGrunt1); }},
                       {kEditFrame * 3, [&] { EditLevel(kGrunt2OnGrunt1, kGrunt2); }}});
  ContentWatch watch(session.Engine(), options, edits);
  const int frames = Watch(session, watch);

  EXPECT_GT(frames, kEditFrame * 3) << "not before the fix";
  EXPECT_TRUE(watch.RestartAsked());
  EXPECT_FALSE(watch.Overlay().IsShown());
}

}  // namespace

/*
 * Runs a headless autoplay session inside the test process and raises a quit signal partway
 * through it. SignalAtFrame wraps the bot's input, so the signal arrives while RunSession reads a
 * frame's events. Once RunSession returns, the test looks at the frame count, the save file on
 * disc and the signal's handler.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameSession.h"
#include "app/RunSession.h"
#include "game/persistence/StrongboxEntity.h"
#include "support/TestEngine.h"

namespace {

constexpr int kSignalFrame = 300;

// The run's input, with a signal sent to the process itself on one frame, as a desktop's log-out or
// a Ctrl+C would.
class SignalAtFrame final : public InputSource {
 public:
  SignalAtFrame(InputSource& input, int signal) : input_(input), signal_(signal) {}
  bool Read(int frame, std::vector<host::ui::PointerInputEvent>& events) override {
    // std::raise returns only after the handler has run, so the read below still happens and the
    // frame can finish. With the default action in place instead, the signal would end the test
    // process here.
    if (frame == kSignalFrame) std::raise(signal_);
    return input_.Read(frame, events);
  }

 private:
  // Held by reference, so the wrapped input must outlive this object; the test keeps both as
  // locals, with the bot's input declared first.
  InputSource& input_;
  int signal_;
};

class QuitSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(QuitSignalTest, EndsTheRunAfterTheFrameWithTheSaveOnDiscAndPutsTheOldHandlerBack) {
  test::TemporaryFolder data;
  const std::string dataPath = data.Path().string();
  const std::vector<const char*> arguments{"--headless", "--autoplay", "--data-dir", dataPath.c_str(),
                                           "--log-level", "error"};
  const Options options = ParseOptions(arguments);
  GameSession session(options, GameEngineOptions(options, 1));
  const auto autoplay = MakeAutoplayInput(session.Engine(), std::nullopt, false, *BotSkill::Named("perfect"));
  SignalAtFrame input(*autoplay, GetParam());
  FixedPace pace(session.Engine());

  RunSession(session, input, pace, options, {1, {720, 1280}});

  EXPECT_EQ(session.Engine().Time().FrameCount(), kSignalFrame) << "the frame the signal came in was the last";
  const auto save = Tallowick::Strongbox::StrongboxEntity::ReadSaveFile();
  ASSERT_NE(save.record, nullptr) << "a whole save, read back";
  struct sigaction now {};
  // A null new action makes sigaction only report the current one. SIG_DFL is expected because
  // this test sets no handler of its own before the run.
  sigaction(GetParam(), nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return param.param == SIGINT ? std::string("Interrupt") : std::string("Terminate");
                         });

}  // namespace

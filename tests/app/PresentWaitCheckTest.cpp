/*
 * Feeds PresentWaitCheck the end times of made-up frames and checks whether it still reports that
 * the display paces them. The parameterised cases each run one steady frame time through a fresh
 * check, while the last test changes the frame time midway through one check. No real clock is
 * read, so the outcome depends on the numbers alone.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/PresentWaitCheck.h"

namespace {

using Clock = PresentWaitCheck::Clock;
using std::chrono::microseconds;

struct PresentWaitCase {
  std::string name;
  bool swapIntervalSet;
  int frameMicroseconds;  // between the ends of frames
  int frames;
  bool waits;
  friend void PrintTo(const PresentWaitCase& value, std::ostream* out) { *out << value.name; }
};

class PresentWaitCheckTest : public ::testing::TestWithParam<PresentWaitCase> {};

// A display of 60 Hz: frames of 16.7 ms.
TEST_P(PresentWaitCheckTest, TellsFromTheFrameTimesWhetherTheDisplayPacesThem) {
  const PresentWaitCase& test = GetParam();
  PresentWaitCheck check(test.swapIntervalSet, microseconds(16'667));

  for (int frame = 0; frame < test.frames; ++frame) {
    // The first frame ends at time zero, so a number of calls gives one interval fewer: kSample +
    // 1 frames hold kSample intervals.
    check.FrameEnded(Clock::time_point{microseconds(frame * test.frameMicroseconds)});
  }

  EXPECT_EQ(check.Waits(), test.waits);
}

constexpr int kSample = PresentWaitCheck::kSampleFrames;

// Half of 16'667 is about 8'333 microseconds, so 8'400 and 8'000 lie just either side of it. The
// last two cases differ by one frame around a whole sample: with kSample frames even 1'000
// microseconds leaves the answer true.
INSTANTIATE_TEST_SUITE_P(
    Frames, PresentWaitCheckTest,
    ::testing::Values(PresentWaitCase{"NoSwapInterval", false, 16'667, 3 * kSample, false},
                      PresentWaitCase{"FramesAtTheRefresh", true, 16'667, 10 * kSample, true},
                      PresentWaitCase{"FramesJustOverHalfTheRefresh", true, 8'400, 10 * kSample, true},
                      PresentWaitCase{"FramesUnderHalfTheRefresh", true, 8'000, kSample + 1, false},
                      PresentWaitCase{"ASampleIsNotJudgedBeforeItEnds", true, 1'000, kSample, true}),
    [](const ::testing::TestParamInfo<PresentWaitCase>& param) { return param.param.name; });

TEST(PresentWaitCheckChangeTest, OnceFramesComeTooFastTheyStayPacedBySleeping) {
  PresentWaitCheck check(true, microseconds(16'667));
  Clock::time_point now{};
  const auto frames = [&](int count, int each) {
    for (int frame = 0; frame < count; ++frame) {
      check.FrameEnded(now);
      now += microseconds(each);
    }
  };

  frames(3 * kSample, 16'667);
  ASSERT_TRUE(check.Waits());
  // The clock has already moved on by 16'667 when this batch starts, so its first interval is
  // still a long one. Twice the sample leaves room for kSample short intervals in a row, wherever
  // a sample begins.
  frames(2 * kSample, 1'000);
  ASSERT_FALSE(check.Waits()) << "a driver that stops waiting (a hidden window) is found out";
  frames(3 * kSample, 16'667);
  EXPECT_FALSE(check.Waits()) << "sleeping frames come at the refresh and prove nothing of the display";
}

}  // namespace

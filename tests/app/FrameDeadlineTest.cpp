/*
 * Checks how long FrameDeadline makes a frame loop wait, on made-up times instead of a running
 * clock. The table feeds one deadline a series of frame ends and compares each wait, so the
 * entries of a case depend on the ones before them. The last test feeds the returned starts back
 * in to show that rounding and slow frames do not add up.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/FrameDeadline.h"

namespace {

using Clock = FrameDeadline::Clock;
using std::chrono::milliseconds;

// A frame ending at `end` ms after the deadline's start, and the wait the next frame should have.
struct FrameEnd {
  int end;
  int wait;
};

struct FrameDeadlineCase {
  std::string name;
  std::vector<FrameEnd> frames;
  friend void PrintTo(const FrameDeadlineCase& value, std::ostream* out) { *out << value.name; }
};

class FrameDeadlineTest : public ::testing::TestWithParam<FrameDeadlineCase> {};

// Frames of 10 ms from time 0.
TEST_P(FrameDeadlineTest, WaitsUntilTheNextFrameOfTheGrid) {
  const Clock::time_point start{milliseconds(1000)};
  FrameDeadline deadline(milliseconds(10), start);

  for (const FrameEnd& frame : GetParam().frames) {
    const Clock::time_point now = start + milliseconds(frame.end);
    EXPECT_EQ(deadline.NextStart(now) - now, milliseconds(frame.wait)) << "for the frame ending at " << frame.end;
  }
}

// With starts at 10, 20, 30 and so on, a frame ending at 25 is late for 20 and waits 0, and the
// next one, ending at 28, waits 2 until 30. Ending at 40 instead of 20 is still caught up, but 61
// is too far behind: the grid starts again there, so 66 waits 5 until 71.
INSTANTIATE_TEST_SUITE_P(
    Frames, FrameDeadlineTest,
    ::testing::Values(FrameDeadlineCase{"QuickFramesKeepToTheGrid", {{3, 7}, {14, 6}, {20, 10}, {39, 1}}},
                      FrameDeadlineCase{"OnTheDeadlineStartsAtOnce", {{10, 0}, {12, 8}}},
                      FrameDeadlineCase{"ALongFrameIsMadeUpByTheNext", {{3, 7}, {25, 0}, {28, 2}}},
                      FrameDeadlineCase{"TwoFramesBehindStillCatchUp", {{3, 7}, {40, 0}, {41, 0}, {42, 0}, {43, 7}}},
                      FrameDeadlineCase{"FarBehindStartsTheGridAgain", {{3, 7}, {61, 0}, {66, 5}, {71, 10}}},
                      FrameDeadlineCase{"ASlowFirstFrameStartsTheGridAgain", {{500, 0}, {501, 9}}}),
    [](const ::testing::TestParamInfo<FrameDeadlineCase>& param) { return param.param.name; });

TEST(FrameDeadlineAverageTest, AThousandFramesOfASixtiethTakeExactlyTheirTime) {
  // The cast cuts the sixtieth to whole clock ticks once, so the sum below can be compared
  // exactly.
  const Clock::duration budget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
  const Clock::time_point start{};
  FrameDeadline deadline(budget, start);

  Clock::time_point now = start;
  // A slow frame overruns its 16.7 ms by about 3.3 ms, and the 5 ms frames around it leave room to
  // make that up. Frame 999 is a quick one, so the series ends on the grid.
  for (int frame = 0; frame < 1000; ++frame) now = deadline.NextStart(now + milliseconds(frame % 3 == 1 ? 20 : 5));

  EXPECT_EQ(now - start, 1000 * budget) << "frames of 20 ms among ones of 5 ms are made up without drift";
}

}  // namespace

/*
 * Checks where a looping tween stands after a given number of frames, for each loop type and for
 * finite and endless counts. One parameterized test runs the rows of a table on the same linear
 * tween from 0 to 1, and a separate test covers an eased way back. Frames last 0.1 s, so ten of
 * them make one play.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "TweenTestSupport.h"

namespace {

using host::tween::Ease;
using host::tween::LoopType;

struct LoopCase {
  const char* name;
  // The number of plays; 0 plays once like 1, and -1 never ends.
  int loops;
  LoopType type;
  int frames;  // of 0.1 s, on a linear tween from 0 to 1 lasting 1 s
  float expected;
  // False also means that the completion is expected to have run exactly once.
  bool activeAfter;
};

// With 53 frames, five plays are over and the sixth is 0.3 in. Restart gives 0.3, yoyo is on its
// way back at 1 - 0.3 = 0.7, and incremental has added five whole changes for 5.3.
constexpr LoopCase kLoopCases[] = {
    {"no loops play once", 0, LoopType::Restart, 10, 1.0f, false},
    {"restart runs the second play from the start", 2, LoopType::Restart, 13, 0.3f, true},
    {"restart ends on the end value", 2, LoopType::Restart, 20, 1.0f, false},
    {"yoyo runs the second play backwards", 2, LoopType::Yoyo, 13, 0.7f, true},
    {"yoyo with an even count ends at the start", 2, LoopType::Yoyo, 20, 0.0f, false},
    {"yoyo with an odd count ends at the end", 3, LoopType::Yoyo, 30, 1.0f, false},
    {"yoyo third play runs forwards again", 3, LoopType::Yoyo, 23, 0.3f, true},
    {"incremental continues from the last end", 2, LoopType::Incremental, 13, 1.3f, true},
    {"incremental ends after adding the change twice", 2, LoopType::Incremental, 20, 2.0f, false},
    {"endless restart keeps going", -1, LoopType::Restart, 53, 0.3f, true},
    {"endless yoyo keeps going", -1, LoopType::Yoyo, 53, 0.7f, true},
    {"endless incremental keeps adding", -1, LoopType::Incremental, 53, 5.3f, true},
};

class TweenLoopTest : public test::TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, ValueAfterFrames) {
  const LoopCase& loop = GetParam();
  int completions = 0;
  const host::tween::Tween tween =
      FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(loop.loops, loop.type).OnComplete([&] { ++completions; });
  engine.RunFrames(loop.frames);
  EXPECT_NEAR(value, loop.expected, 1e-5f);
  EXPECT_EQ(tween.IsActive(), loop.activeAfter);
  EXPECT_EQ(completions, loop.activeAfter ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(TweenLoops, TweenLoopTest, ::testing::ValuesIn(kLoopCases),
                         [](const ::testing::TestParamInfo<LoopCase>& loopCase) {
                           std::string name = loopCase.param.name;
                           // Test names may not contain spaces, so other characters become
                           // underscores. The cast matters because isalnum is undefined for
                           // negative char values.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

using TweenYoyoTest = test::TweenTest;

TEST_F(TweenYoyoTest, YoyoMirrorsTheEaseInTimeOnTheWayBack) {
  FloatTo(1.0f, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  engine.RunFrames(12);
  // Frame 12 is 0.2 s into the way back, which reads the ease at 0.8: 0.8 * 0.8 = 0.64. Easing the
  // way back afresh would give 1 - 0.04 = 0.96.
  EXPECT_NEAR(value, 0.64f, 1e-5f) << "0.8 of the way, eased, on the way back";
}

}  // namespace

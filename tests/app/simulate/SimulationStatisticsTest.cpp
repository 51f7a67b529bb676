/*
 * Checks the figures behind the simulator's reports without playing a level. Hand-made play
 * results go through SummarizeByLevel, and the summaries then go to FormatCsv, FormatTable and
 * PlotBalance. Because Plays feeds most of these tests, changing one of its numbers shifts the
 * expected figures in several of them. The line that carries a single play as text is tested on
 * its own, in both directions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "app/simulate/BalancePlot.h"
#include "app/simulate/LevelSummary.h"
#include "app/simulate/PlayResult.h"
#include "app/simulate/SimulationReport.h"

namespace {

using ::testing::DoubleNear;
using ::testing::HasSubstr;

struct IntervalCase {
  int wins;
  int plays;
  double low;
  double high;
};

TEST(WinRateTest, TheIntervalIsWilsonsAndStaysInsideZeroToOne) {
  // The bounds are those of a 95% interval, z about 1.96. When all plays are won the lower bound
  // comes down to n / (n + z²): 10 / 13.84 = 0.72247 for ten plays and 1 / 4.84 = 0.20655 for one.
  // The pairs 10 of 10 and 0 of 10 mirror each other.
  const IntervalCase cases[] = {{10, 10, 0.72247, 1.0},  {0, 10, 0.0, 0.27753},  {5, 10, 0.23659, 0.76341},
                                {48, 50, 0.86540, 0.98896}, {1, 1, 0.20655, 1.0}};
  for (const IntervalCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.wins) + " of " + std::to_string(c.plays));
    const Proportion rate = WinRate(c.wins, c.plays);
    EXPECT_DOUBLE_EQ(rate.value, static_cast<double>(c.wins) / c.plays);
    EXPECT_NEAR(rate.low, c.low, 1e-5);
    EXPECT_NEAR(rate.high, c.high, 1e-5);
  }
  // Zero plays must give plain zeros; dividing 0 by 0 would give NaN, which fails both
  // comparisons.
  const Proportion none = WinRate(0, 0);
  EXPECT_EQ(none.value, 0.0);
  EXPECT_EQ(none.high, 0.0) << "no plays say nothing";
}

// Level 2 before level 1 in the list, on purpose: the summaries come in the order of the levels.
std::vector<PlayResult> Plays() {
  std::vector<PlayResult> plays;
  for (int i = 0; i < 10; ++i) {
    // Level 2: ten plays of 10 s to 100 s, wins on the even seeds with health 2 left, 5 throws of 2 hits.
    plays.push_back({2, static_cast<std::uint64_t>(i + 1), i % 2 == 1, 600 * (i + 1), i % 2 == 1 ? 20 : 5, 5, 2,
                     i % 2 == 1 ? 2 : 0});
  }
  plays.push_back({1, 1, true, 1200, 30, 8, 8, 4});
  plays.push_back({1, 2, true, 2400, 30, 12, 6, 6});
  return plays;
}

TEST(SummarizeByLevelTest, EachLevelsPlaysAreSummedUp) {
  const std::vector<LevelSummary> levels = SummarizeByLevel(Plays());

  ASSERT_EQ(levels.size(), 2u);
  const LevelSummary& first = levels[0];
  EXPECT_EQ(first.level, 1);
  EXPECT_EQ(first.plays, 2);
  EXPECT_EQ(first.wins, 2);
  EXPECT_DOUBLE_EQ(first.meanSeconds, 30.0);
  // Two plays of 20 s and 40 s: nine tenths of two is 1.8, rounded up to the second play, so the
  // longer one is the answer.
  EXPECT_DOUBLE_EQ(first.p90Seconds, 40.0);
  // Level 1 has 8 hits of 8 throws and 6 of 12. Pooled that is 14 / 20 = 0.7; averaging the two
  // rates would give 0.75.
  EXPECT_DOUBLE_EQ(first.hitsPerThrow, 14.0 / 20.0) << "over all throws, not a mean of the plays' rates";
  EXPECT_DOUBLE_EQ(first.meanHealthOnWins, 5.0);
  const LevelSummary& second = levels[1];
  EXPECT_EQ(second.wins, 5);
  EXPECT_DOUBLE_EQ(second.winRate.value, 0.5);
  EXPECT_DOUBLE_EQ(second.meanSeconds, 55.0);
  EXPECT_DOUBLE_EQ(second.p90Seconds, 90.0) << "nine plays of ten ended by then";
  EXPECT_DOUBLE_EQ(second.meanCoins, 12.5);
  EXPECT_DOUBLE_EQ(second.meanThrown, 5.0);
  EXPECT_DOUBLE_EQ(second.meanHealthOnWins, 2.0) << "the losses' health does not count";
}

TEST(PlayLineTest, APlayLineReadsBackAsItWasWritten) {
  // The seed is larger than 32 bits can hold, so it shows that writing and reading keep the full
  // width.
  const PlayResult play{12, 9000000000ULL, true, 1834, 25, 14, 9, 6};
  const std::string line = FormatPlayLine(play);
  EXPECT_EQ(line, "play level 12 seed 9000000000 won frames 1834 coins 25 thrown 14 hits 9 health 6");

  const auto read = ParsePlayLine(line);
  ASSERT_TRUE(read.has_value());
  // Writing the parsed play out again compares all eight fields at once, since each of them
  // appears in the line.
  EXPECT_EQ(FormatPlayLine(*read), line);
}

TEST(PlayLineTest, AnythingElseIsNoPlay) {
  // Most of these lines are one step from a valid one: an unknown outcome, a level in words, the
  // last field gone, a word too many, a negative seed. The parser has to match the whole line, not
  // just its beginning.
  const char* lines[] = {"",
                         "Level 3: won",
                         "play level 3 seed 7 drawn frames 1 coins 1 thrown 1 hits 1 health 1",
                         "play level three seed 7 won frames 1 coins 1 thrown 1 hits 1 health 1",
                         "play level 3 seed 7 won frames 1 coins 1 thrown 1 hits 1",
                         "play level 3 seed 7 won frames 1 coins 1 thrown 1 hits 1 health 1 more",
                         "play level 3 seed -7 won frames 1 coins 1 thrown 1 hits 1 health 1"};
  for (const char* line : lines) EXPECT_FALSE(ParsePlayLine(line).has_value()) << line;
}

TEST(SimulationReportTest, TheCsvHasOneNamedColumnPerFigureAndOneRowPerLevel) {
  const std::string csv = FormatCsv(SummarizeByLevel(Plays()));

  // Rates have four decimals and the other averages two. Level 1 won both its plays, yet its lower
  // bound is just 2 / 5.84 = 0.3424.
  EXPECT_EQ(csv,
            "level,plays,wins,win_rate,win_rate_low,win_rate_high,mean_seconds,p90_seconds,mean_coins,mean_thrown,"
            "hits_per_throw,mean_health_on_wins\n"
            "1,2,2,1.0000,0.3424,1.0000,30.00,40.00,30.00,10.00,0.7000,5.00\n"
            "2,10,5,0.5000,0.2366,0.7634,55.00,90.00,12.50,5.00,0.4000,2.00\n");
}

TEST(SimulationReportTest, TheTableHasAHeaderAndALinePerLevel) {
  const std::string table = FormatTable(SummarizeByLevel(Plays()));

  EXPECT_THAT(table, HasSubstr("win rate"));
  // The same figures as in the CSV, here as percentages with one decimal: 0.2366 becomes 23.7%.
  // The spaces are part of the check, as they keep the columns aligned.
  EXPECT_THAT(table, HasSubstr("    2     10     50.0%  ( 23.7% -  76.3%)"));
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 3);
}

// Every element opened is closed, in order: enough to tell that a viewer can read the file.
bool TagsBalance(const std::string& svg) {
  std::vector<std::string> open;
  // The groups are the slash of a closing tag, the name and the slash of a self-closing tag. The
  // middle part is lazy because a greedy one would swallow that last slash and make <circle .../>
  // look like an opening tag. The <?xml line does not match, since a question mark is neither a
  // slash nor a letter.
  const std::regex tag(R"(<(/?)([a-z]+)[^>]*?(/?)>)");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tag); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (m[3] == "/") continue;
    if (m[1] == "/") {
      // A closing tag must match the one opened last, so <g><text></g></text> fails although the
      // counts agree.
      if (open.empty() || open.back() != m[2]) return false;
      open.pop_back();
    } else {
      open.push_back(m[2]);
    }
  }
  return open.empty();
}

TEST(BalancePlotTest, ThePlotIsAnSvgWithAWinRateAndADurationPointPerLevel) {
  std::vector<PlayResult> plays = Plays();
  // Adds a level with a single lost play, so the plot also has to draw a win rate of zero and a
  // level without any wins to average health over.
  plays.push_back({3, 1, false, 600, 0, 1, 0, 0});
  const std::string svg = PlotBalance(SummarizeByLevel(plays));

  EXPECT_TRUE(svg.starts_with("<?xml version=\"1.0\""));
  EXPECT_THAT(svg, HasSubstr("<svg xmlns=\"http://www.w3.org/2000/svg\""));
  EXPECT_TRUE(TagsBalance(svg));
  const auto count = [&](const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("<circle"), 6u) << "two series of three levels";
  // One line joins the points of each series, however many levels there are.
  EXPECT_EQ(count("<polyline"), 2u);
  EXPECT_THAT(svg, HasSubstr(">3</text>")) << "the levels are labelled";
}

TEST(BalancePlotTest, NoLevelsStillMakeAPicture) {
  const std::string svg = PlotBalance({});
  EXPECT_TRUE(TagsBalance(svg));
  // Without levels there are no points to join, so the series lines are left out rather than drawn
  // empty.
  EXPECT_THAT(svg, ::testing::Not(HasSubstr("<polyline")));
}

}  // namespace

/*
 * Draws win rates and mean durations into one SVG chart with two scales. Both series are placed as
 * shares of the frame's height: win rates are shares already, durations are divided by the longest
 * mean. A single pass over the levels draws the interval bars and labels and collects the points;
 * lines and then circles follow, because later SVG elements cover earlier ones.
 */
#include "app/simulate/BalancePlot.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/simulate/SvgWriter.h"

namespace {

constexpr double kWidth = 720.0;
constexpr double kHeight = 400.0;
constexpr double kLeft = 60.0;
constexpr double kRight = 60.0;
constexpr double kTop = 40.0;
constexpr double kBottom = 50.0;
constexpr const char* kWinColour = "#1f6fd1";
constexpr const char* kTimeColour = "#d1651f";

// Where the plot's frame puts level `index` of `count` across.
double Across(std::size_t index, std::size_t count) {
  // The inner width is 600, so three levels stand at 60, 360 and 660. A lone level goes to the
  // middle, which also avoids dividing by zero.
  const double inner = kWidth - kLeft - kRight;
  return count <= 1 ? kLeft + inner / 2.0 : kLeft + inner * static_cast<double>(index) / static_cast<double>(count - 1);
}

// Where a share of its scale's full height lies.
double Up(double share) { return kHeight - kBottom - (kHeight - kTop - kBottom) * share; }

}  // namespace

std::string PlotBalance(const std::vector<LevelSummary>& levels) {
  SvgWriter svg(kWidth, kHeight);
  svg.Text(kWidth / 2.0, 24.0, "Simulated win rate and duration by level", "#222222", 16.0, "middle");
  // Starting at one second keeps the division below from being by zero when all means are 0.
  double longest = 1.0;
  for (const LevelSummary& level : levels) longest = std::max(longest, level.meanSeconds);
  for (int tick = 0; tick <= 4; ++tick) {
    // SVG's y grows downwards: share 0 lies at 350, 0.5 at 195 and 1 at 40.
    const double share = tick / 4.0;
    svg.Line(kLeft, Up(share), kWidth - kRight, Up(share), "#dddddd");
    svg.Text(kLeft - 8.0, Up(share) + 4.0, fmt::format("{}%", tick * 25), kWinColour, 11.0, "end");
    svg.Text(kWidth - kRight + 8.0, Up(share) + 4.0, fmt::format("{:.0f} s", longest * share), kTimeColour, 11.0);
  }
  std::vector<std::pair<double, double>> winLine;
  std::vector<std::pair<double, double>> timeLine;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const LevelSummary& level = levels[i];
    const double x = Across(i, levels.size());
    svg.Line(x, Up(level.winRate.low), x, Up(level.winRate.high), kWinColour, 1.5);
    winLine.emplace_back(x, Up(level.winRate.value));
    timeLine.emplace_back(x, Up(level.meanSeconds / longest));
    svg.Text(x, kHeight - kBottom + 18.0, std::to_string(level.level), "#222222", 11.0, "middle");
  }
  // Without levels only the grid and its labels remain.
  if (!winLine.empty()) {
    svg.Polyline(winLine, kWinColour);
    svg.Polyline(timeLine, kTimeColour);
  }
  for (const auto& [x, y] : winLine) svg.Circle(x, y, 4.0, kWinColour);
  for (const auto& [x, y] : timeLine) svg.Circle(x, y, 3.0, kTimeColour);
  svg.Text(kWidth / 2.0, kHeight - 12.0, "level", "#222222", 12.0, "middle");
  svg.Text(kLeft, kTop - 8.0, "win rate (95% interval)", kWinColour, 12.0);
  svg.Text(kWidth - kRight, kTop - 8.0, "mean duration", kTimeColour, 12.0, "end");
  return svg.Finish();
}

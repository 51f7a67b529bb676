/*
 * Groups play results by level and reduces each group to one summary. Frame counts are added up as
 * they are and turned into seconds only at the end, at 60 frames a second.
 */
#include "app/simulate/LevelSummary.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr double kZ95 = 1.959963984540054;
constexpr double kFramesPerSecond = 60.0;

// The smallest duration that at least 90 % of the plays do not exceed.
double Percentile90(std::vector<int> frames) {
  // `frames` is the function's own copy, so sorting leaves the caller's list alone. It must not be
  // empty, which holds for each group made below.
  std::sort(frames.begin(), frames.end());
  // Ranks count from 1: 15 plays give 13.5, rounded up to 14, so the value at index 13.
  const auto rank = static_cast<std::size_t>(std::ceil(0.9 * static_cast<double>(frames.size())));
  return frames[std::max<std::size_t>(rank, 1) - 1] / kFramesPerSecond;
}

}  // namespace

Proportion WinRate(int wins, int plays) {
  if (plays <= 0) return {};
  const double n = plays;
  const double p = wins / n;
  const double z2 = kZ95 * kZ95;
  // Ten wins in ten plays give a centre of 0.861 and a half width of 0.139, so an interval from
  // about 0.72 to 1.
  const double centre = (p + z2 / (2.0 * n)) / (1.0 + z2 / n);
  const double half = kZ95 * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n)) / (1.0 + z2 / n);
  return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::vector<LevelSummary> SummarizeByLevel(const std::vector<PlayResult>& plays) {
  // The map sorts the levels, and a group exists only once a play is in it, so `n` below is at
  // least 1. The pointers refer to the caller's vector.
  std::map<int, std::vector<const PlayResult*>> byLevel;
  for (const PlayResult& play : plays) byLevel[play.level].push_back(&play);
  std::vector<LevelSummary> summaries;
  for (const auto& [level, levelPlays] : byLevel) {
    LevelSummary summary;
    summary.level = level;
    summary.plays = static_cast<int>(levelPlays.size());
    std::vector<int> frames;
    double totalFrames = 0.0;
    double coins = 0.0;
    double thrown = 0.0;
    double hits = 0.0;
    double healthOnWins = 0.0;
    for (const PlayResult* play : levelPlays) {
      frames.push_back(play->frames);
      totalFrames += play->frames;
      coins += play->coinsEarned;
      thrown += play->thrown;
      hits += play->hits;
      if (play->won) {
        ++summary.wins;
        healthOnWins += play->healthLeft;
      }
    }
    const double n = summary.plays;
    summary.winRate = WinRate(summary.wins, summary.plays);
    summary.meanSeconds = totalFrames / n / kFramesPerSecond;
    summary.p90Seconds = Percentile90(frames);
    summary.meanCoins = coins / n;
    summary.meanThrown = thrown / n;
    summary.hitsPerThrow = thrown > 0.0 ? hits / thrown : 0.0;
    summary.meanHealthOnWins = summary.wins > 0 ? healthOnWins / summary.wins : 0.0;
    summaries.push_back(summary);
  }
  return summaries;
}

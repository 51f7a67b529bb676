/*
 * Lays out the same summaries twice: padded columns for reading and bare values for other
 * programs. In both, the order of the arguments must match the header text.
 */
#include "app/simulate/SimulationReport.h"

#include <fmt/format.h>

std::string FormatTable(const std::vector<LevelSummary>& levels) {
  std::string table =
      "level  plays  win rate  (95% interval)  mean s  p90 s  coins  thrown  hits/throw  health on wins\n";
  for (const LevelSummary& l : levels) {
    // The widths line the values up under the header. Shares become percentages here, 0.725
    // reading as 72.5%.
    table += fmt::format("{:>5}  {:>5}  {:>7.1f}%  ({:>5.1f}% - {:>5.1f}%)  {:>6.1f}  {:>5.1f}  {:>5.1f}  {:>6.1f}  "
                         "{:>10.2f}  {:>14.1f}\n",
                         l.level, l.plays, 100.0 * l.winRate.value, 100.0 * l.winRate.low, 100.0 * l.winRate.high,
                         l.meanSeconds, l.p90Seconds, l.meanCoins, l.meanThrown, l.hitsPerThrow, l.meanHealthOnWins);
  }
  return table;
}

std::string FormatCsv(const std::vector<LevelSummary>& levels) {
  std::string csv =
      "level,plays,wins,win_rate,win_rate_low,win_rate_high,mean_seconds,p90_seconds,mean_coins,mean_thrown,"
      "hits_per_throw,mean_health_on_wins\n";
  for (const LevelSummary& l : levels) {
    // Shares stay between 0 and 1. These fmt formats ignore the locale, so the decimal sign is a
    // point and cannot be mistaken for a separator.
    csv += fmt::format("{},{},{},{:.4f},{:.4f},{:.4f},{:.2f},{:.2f},{:.2f},{:.2f},{:.4f},{:.2f}\n", l.level, l.plays,
                       l.wins, l.winRate.value, l.winRate.low, l.winRate.high, l.meanSeconds, l.p90Seconds,
                       l.meanCoins, l.meanThrown, l.hitsPerThrow, l.meanHealthOnWins);
  }
  return csv;
}

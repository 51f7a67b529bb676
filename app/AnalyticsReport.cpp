/*
 * Turns a log of level events, one JSON object a line, into a fixed-width table on standard
 * output. PrintAnalyticsReport opens the file, SummarizeEvents folds its lines into counts for
 * each level, and FormatEventsReport lays those counts out. The summary is all that passes between
 * the last two, so they work on any stream or summary without touching the disk.
 */
#include "app/AnalyticsReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/AppError.h"

namespace {

LevelEvents& LevelNamed(EventsSummary& summary, const std::string& name) {
  const auto found = std::find_if(summary.levels.begin(), summary.levels.end(),
                                  [&](const LevelEvents& level) { return level.name == name; });
  if (found != summary.levels.end()) return *found;
  // The returned reference lasts only until a later call adds a level, which may move the vector's
  // elements.
  return summary.levels.emplace_back(LevelEvents{name});
}

// The count a status adds to, or none for a status no client writes.
int LevelEvents::*CountFor(const std::string& status) {
  if (status == "start") return &LevelEvents::starts;
  if (status == "complete") return &LevelEvents::completions;
  if (status == "fail") return &LevelEvents::failures;
  return nullptr;
}

}  // namespace

EventsSummary SummarizeEvents(std::istream& lines) {
  EventsSummary summary;
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    // With exceptions turned off, a line that is not JSON gives a discarded value, which fails
    // is_object() below and is counted as damaged.
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    const bool wellFormed = event.is_object() && event.contains("status") && event["status"].is_string() &&
                            event.contains("name") && event["name"].is_string();
    int LevelEvents::*count = wellFormed ? CountFor(event["status"].get<std::string>()) : nullptr;
    if (count == nullptr) {
      ++summary.damagedLines;
      continue;
    }
    LevelEvents& level = LevelNamed(summary, event["name"].get<std::string>());
    ++(level.*count);
    // Runs after the count has gone up, so three starts of a level give two restarts.
    if (count == &LevelEvents::starts && level.starts > 1) ++level.restarts;
  }
  return summary;
}

std::string FormatEventsReport(const EventsSummary& summary) {
  std::string text = "level        starts  completions  failures  restarts  completion rate\n";
  for (const LevelEvents& level : summary.levels) {
    // Multiplying by 100.0 first keeps the division out of integers: 3 completions of 4 starts
    // give "75.0%". A level without starts shows "-" instead of dividing by zero.
    const std::string rate =
        level.starts > 0 ? fmt::format("{:.1f}%", 100.0 * level.completions / level.starts) : std::string("-");
    text += fmt::format("{:<12} {:>6}  {:>11}  {:>8}  {:>8}  {:>15}\n", level.name, level.starts, level.completions,
                        level.failures, level.restarts, rate);
  }
  if (summary.levels.empty()) text += "(no progression events)\n";
  if (summary.damagedLines > 0) {
    text += fmt::format("{} damaged line{} skipped.\n", summary.damagedLines, summary.damagedLines == 1 ? "" : "s");
  }
  return text;
}

void PrintAnalyticsReport(const Options& options) {
  const std::filesystem::path file = options.dataDir / "analytics" / "events.jsonl";
  std::ifstream lines(file);
  if (!lines) throw AppError(ExitCode::Failure, "no analytics events can be read from " + file.string());
  std::fputs(FormatEventsReport(SummarizeEvents(lines)).c_str(), stdout);
}

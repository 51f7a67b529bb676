#pragma once

#include <istream>
#include <string>
#include <vector>

#include "app/Options.h"

// What the analytics events say of one level.
struct LevelEvents {
  std::string name;
  int starts = 0;
  int completions = 0;
  int failures = 0;
  // Starts after the first: the events file holds no restart of its own (a restart in the middle
  // of a level is not sent), so a retry is a start that follows an earlier one.
  int restarts = 0;
};

struct EventsSummary {
  std::vector<LevelEvents> levels;  // in the order each first appears
  int damagedLines = 0;             // not JSON, or not a progression event
};

// Sums the lines of an events file ({"status":"start","name":"Level001"} each); a damaged line is
// skipped and counted.
EventsSummary SummarizeEvents(std::istream& lines);

// One row a level: starts, completions, failures, restarts and the share of starts completed.
std::string FormatEventsReport(const EventsSummary& summary);

// Prints the report of analytics/events.jsonl in the data folder; a file that is missing or
// cannot be read is an AppError with its path.
void PrintAnalyticsReport(const Options& options);

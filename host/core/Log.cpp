#include "host/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace host {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "unknown";
}

void Log::Write(LogLevel level, std::string_view text) {
  if (!Enabled(level)) return;
  const LogEntry entry{level, std::string(text)};
  for (LogSink* sink : sinks_) {
    if (sink->Accepts(level)) sink->Write(entry);
  }
}

bool Log::Enabled(LogLevel level) const {
  return std::any_of(sinks_.begin(), sinks_.end(), [&](const LogSink* sink) { return sink->Accepts(level); });
}

void Log::AddSink(LogSink& sink) { sinks_.push_back(&sink); }

void Log::RemoveSink(LogSink& sink) { std::erase(sinks_, &sink); }

void ConsoleLogSink::Write(const LogEntry& entry) {
  const std::string_view name = LogLevelName(entry.level);
  std::fprintf(stderr, "[%.*s] %s\n", static_cast<int>(name.size()), name.data(), entry.text.c_str());
}

LogCapture::LogCapture(Log& log) : log_(log) { log_.AddSink(*this); }

LogCapture::~LogCapture() { log_.RemoveSink(*this); }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace host

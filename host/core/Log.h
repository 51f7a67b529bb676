#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogEntry& entry) = 0;
  virtual bool Accepts(LogLevel level) const = 0;
};

// The engine's log. Text is kept exactly as given: rich-text tags and Cyrillic pass untouched.
class Log {
 public:
  void Write(LogLevel level, std::string_view text);
  void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Whether any sink takes this level, so callers can skip building a text nobody reads.
  bool Enabled(LogLevel level) const;

  void AddSink(LogSink& sink);
  void RemoveSink(LogSink& sink);

 private:
  std::vector<LogSink*> sinks_;
};

enum class ColourTagOutput {
  Ansi,   // 24-bit colour escapes, for a terminal
  Plain,  // the tags removed
};

// The text with its rich-text colour tags, <color=#RRGGBB>, <color=#RRGGBBAA> (alpha ignored) or
// <color=name> up to </color>, turned into colour escapes or removed. Tags nest; a colour left open
// lasts to the end of the text. A tag it cannot read, and any other tag, stays as it stands.
std::string ConvertColourTags(std::string_view text, ColourTagOutput output);

// Colours on a terminal, unless NO_COLOR is set to something (https://no-color.org).
// `noColour` is the variable's value, null when unset.
ColourTagOutput ColourTagOutputFor(bool terminal, const char* noColour);

// Writes entries at or above a level to standard error, their colour tags shown as colours on a
// terminal and removed elsewhere (see ColourTagOutputFor).
class ConsoleLogSink final : public LogSink {
 public:
  explicit ConsoleLogSink(LogLevel minimum = LogLevel::Info);
  void SetMinimumLevel(LogLevel minimum) { minimum_ = minimum; }
  void Write(const LogEntry& entry) override;
  bool Accepts(LogLevel level) const override { return level >= minimum_; }

 private:
  LogLevel minimum_;
  ColourTagOutput colourTags_;
};

// Keeps every entry, so tests can assert on what was logged.
class LogCapture final : public LogSink {
 public:
  explicit LogCapture(Log& log);
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(const LogEntry& entry) override { entries_.push_back(entry); }
  bool Accepts(LogLevel) const override { return true; }
  const std::vector<LogEntry>& Entries() const { return entries_; }
  bool Contains(LogLevel level, std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { entries_.clear(); }

 private:
  Log& log_;
  std::vector<LogEntry> entries_;
};

}  // namespace host

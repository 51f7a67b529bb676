#pragma once

#include <cstdio>
#include <filesystem>

#include "host/core/Log.h"

// The log of the last run, in a file that each run replaces: a line for each entry, with its local
// time to the millisecond, its level and its text exactly as logged (colour tags included).
// Every line is flushed, so the file holds all that was logged before a crash.
class LogFile final : public host::LogSink {
 public:
  static constexpr const char* kFileName = "lanethrow.log";

  // Throws AppError when the file cannot be written.
  LogFile(host::Log& log, const std::filesystem::path& folder, host::LogLevel minimum);
  ~LogFile() override;
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  void Write(const host::LogEntry& entry) override;
  bool Accepts(host::LogLevel level) const override { return level >= minimum_; }

 private:
  host::Log& log_;
  host::LogLevel minimum_;
  std::FILE* file_ = nullptr;
};

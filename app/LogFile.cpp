/*
 * Opens the log file, joins the log as a sink and writes each entry it receives as a line of its
 * own.
 */
#include "app/LogFile.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>

#include "app/AppError.h"

LogFile::LogFile(host::Log& log, const std::filesystem::path& folder, host::LogLevel minimum)
    : log_(log), minimum_(minimum) {
  const std::filesystem::path path = folder / kFileName;
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) throw AppError(ExitCode::Failure, "cannot write the log file " + path.string());
  // Comes last, so that a failed open leaves no sink behind in the log.
  log_.AddSink(*this);
}

LogFile::~LogFile() {
  // Leaves the log before closing, so that no entry reaches a closed file.
  log_.RemoveSink(*this);
  std::fclose(file_);
}

void LogFile::Write(const host::LogEntry& entry) {
  using std::chrono::system_clock;
  const system_clock::time_point now = system_clock::now();
  // The milliseconds within the second: 1700000000123 since the epoch gives 123.
  const auto millisecond = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  fmt::print(file_, "{:%Y-%m-%d %H:%M:%S}.{:03} [{}] {}\n", fmt::localtime(system_clock::to_time_t(now)), millisecond,
             host::LogLevelName(entry.level), entry.text);
  std::fflush(file_);
}

#include "app/LogFile.h"

#include <fmt/format.h>

#include "app/AppError.h"

LogFile::LogFile(host::Log& log, const std::filesystem::path& folder, host::LogLevel minimum)
    : log_(log), minimum_(minimum) {
  const std::filesystem::path path = folder / kFileName;
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) throw AppError(ExitCode::Failure, "cannot write the log file " + path.string());
  log_.AddSink(*this);
}

LogFile::~LogFile() {
  log_.RemoveSink(*this);
  std::fclose(file_);
}

void LogFile::Write(const host::LogEntry& entry) {
  fmt::print(file_, "[{}] {}\n", host::LogLevelName(entry.level), entry.text);
  std::fflush(file_);
}

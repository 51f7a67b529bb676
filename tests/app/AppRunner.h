#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestEngine.h"

namespace app_test {

struct AppResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const std::string& text);
// The lines of a log file without the local time each starts with, to compare the logs of two runs.
std::string ReadLogWithoutTimes(const std::filesystem::path& file);

// Runs the built executable in a folder of its own, with its standard output and error captured.
class AppRunner {
 public:
  // `environment` holds NAME=VALUE settings put in front of the command.
  AppResult Run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {}) const;

  const std::filesystem::path& Folder() const { return folder_.Path(); }

 private:
  test::TemporaryFolder folder_;
};

}  // namespace app_test

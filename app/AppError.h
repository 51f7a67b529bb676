#pragma once

#include <stdexcept>
#include <string>

// Exit codes of the executable.
enum class ExitCode { Ok = 0, Failure = 1, BadOption = 2 };

// A reason to stop the program with a one-line message and a non-zero exit code.
class AppError : public std::runtime_error {
 public:
  AppError(ExitCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
  ExitCode Code() const { return code_; }

 private:
  ExitCode code_;
};

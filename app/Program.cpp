/*
 * Runs the one mode that the options pick and turns the exceptions it throws into a line on the
 * standard error and an exit code. The modes need no error handling of their own for this: they
 * throw, and RunProgram catches in one place.
 */
#include "app/Program.h"

#include <cstdio>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "app/AnalyticsReport.h"
#include "app/AppError.h"
#include "app/ContentCheck.h"
#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "app/SavePrint.h"
#include "app/Simulation.h"
#include "app/WindowRun.h"
#include "host/content/ContentError.h"

namespace {

int Fail(ExitCode code, std::string_view message) {
  // Without a newline, find gives npos and substr keeps the whole message.
  const std::string_view firstLine = message.substr(0, message.find('\n'));
  std::fprintf(stderr, "lanethrow: %.*s\n", static_cast<int>(firstLine.size()), firstLine.data());
  return static_cast<int>(code);
}

std::string DescribeContentErrors(const host::content::ContentException& error) {
  const auto& errors = error.Errors();
  if (errors.empty()) return std::string("broken content: ") + error.what();
  std::string text = "broken content: " + errors.front().ToString();
  // Three errors show the first and "(and 2 more; ...)".
  if (errors.size() > 1) text += " (and " + std::to_string(errors.size() - 1) + " more; --validate lists them)";
  return text;
}

// The order decides when several modes are set: simulate goes before headless. Only validation
// picks its own exit code; the others return Ok unless they throw.
ExitCode Run(const Options& options) {
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
  } else if (options.validate) {
    return ValidateContent(options);
  } else if (options.printSave) {
    PrintSave(options);
  } else if (options.analyticsReport) {
    PrintAnalyticsReport(options);
  } else if (options.simulate) {
    RunSimulation(options);
  } else if (options.headless) {
    RunHeadless(options);
  } else {
    RunInWindow(options);
  }
  return ExitCode::Ok;
}

}  // namespace

int RunProgram(std::span<const char* const> arguments) {
  try {
    // Parsing is inside the try too, so a bad option ends like other errors.
    return static_cast<int>(Run(ParseOptions(arguments)));
  } catch (const AppError& error) {
    return Fail(error.Code(), error.what());
  } catch (const host::content::ContentException& error) {
    return Fail(ExitCode::Failure, DescribeContentErrors(error));
  } catch (const std::exception& error) {
    return Fail(ExitCode::Failure, error.what());
  }
}

/*
 * Runs the executable through the shell inside the runner's own folder and hands back its exit
 * code and output, next to small file helpers for the tests. Run redirects both streams to files
 * in that folder and reads them back after the command ends, so a later run overwrites the output
 * files of the one before.
 */
#include "app/AppRunner.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace app_test {

namespace {

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  // A quote cannot stand inside single quotes, so it closes the string, adds an escaped one and
  // opens it again: a'b becomes 'a'\''b'.
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string ReadLogWithoutTimes(const std::filesystem::path& file) {
  static const std::regex time(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} )", std::regex::multiline);
  return std::regex_replace(ReadFile(file), time, "");
}

AppResult AppRunner::Run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) const {
  const std::filesystem::path out = Folder() / "stdout.txt";
  const std::filesystem::path err = Folder() / "stderr.txt";
  std::string command = "cd " + Quoted(Folder().string()) + " && env -u DISPLAY -u WAYLAND_DISPLAY";
  for (const std::string& setting : environment) command += " " + Quoted(setting);
  command += " " + Quoted(LANETHROW_EXECUTABLE);
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  command += " >" + Quoted(out.string()) + " 2>" + Quoted(err.string());
  const int status = std::system(command.c_str());
  // Without a normal exit WEXITSTATUS has no meaning, so there is no result to return.
  if (status == -1 || !WIFEXITED(status)) throw std::runtime_error("the executable did not end normally: " + command);
  return {WEXITSTATUS(status), ReadFile(out), ReadFile(err)};
}

}  // namespace app_test

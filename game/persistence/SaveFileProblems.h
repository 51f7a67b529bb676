#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace host {
class Engine;
class Log;
}  // namespace host

namespace Tallowick::Strongbox {

// The save files this run could not read or write. The game goes on without them, so each
// failure is logged once, when it starts. A file that could not be read is never written over:
// what it holds stays there for the player to recover.
class SaveFileProblems {
 public:
  explicit SaveFileProblems(host::Engine& engine);

  void ReadFailed(const std::filesystem::path& file, const std::string& reason);
  void WriteFailed(const std::filesystem::path& file, const std::string& reason);
  void Written(const std::filesystem::path& file);

  bool MustNotWrite(const std::filesystem::path& file) const;
  // Why the file does not hold what the game holds, or none when its last write went through.
  std::optional<std::string> ProblemOf(const std::filesystem::path& file) const;

 private:
  struct Problem {
    std::string text;
    bool unreadable = false;
  };
  void Start(const std::filesystem::path& file, Problem problem, const char* consequence);

  host::Log& log_;
  std::map<std::filesystem::path, Problem> problems_;
};

}  // namespace Tallowick::Strongbox

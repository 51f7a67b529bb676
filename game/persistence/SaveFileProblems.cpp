/*
 * Keeps at most one standing problem per file path and logs it when it starts. A failed read marks
 * the path unreadable, which MustNotWrite turns into a ban on writing; a failed write does not, so
 * later attempts go on until Written clears the entry.
 */
#include "game/persistence/SaveFileProblems.h"

#include <fmt/format.h>

#include "host/Engine.h"

namespace Tallowick::Strongbox {

SaveFileProblems::SaveFileProblems(host::Engine& engine) : log_(engine.Log()) {}

void SaveFileProblems::ReadFailed(const std::filesystem::path& file, const std::string& reason) {
  Start(file, {fmt::format("cannot read the save {} ({})", file.string(), reason), true},
        "the game goes on with a new save kept only in memory, and leaves that file as it is");
}

void SaveFileProblems::WriteFailed(const std::filesystem::path& file, const std::string& reason) {
  // A standing problem stays: repeated write failures are not logged again, and an unreadable mark
  // is not replaced by one that would allow writing.
  if (problems_.contains(file)) return;
  Start(file, {fmt::format("cannot write the save {} ({})", file.string(), reason), false},
        "the game goes on, but keeps its progress only in memory until a save goes through");
}

void SaveFileProblems::Written(const std::filesystem::path& file) {
  // erase returns 0 for a file without a problem, so ordinary writes log nothing.
  if (problems_.erase(file) > 0) log_.Info(fmt::format("The save {} is written again.", file.string()));
}

bool SaveFileProblems::MustNotWrite(const std::filesystem::path& file) const {
  const auto found = problems_.find(file);
  return found != problems_.end() && found->second.unreadable;
}

std::optional<std::string> SaveFileProblems::ProblemOf(const std::filesystem::path& file) const {
  const auto found = problems_.find(file);
  if (found == problems_.end()) return std::nullopt;
  return found->second.text;
}

void SaveFileProblems::Start(const std::filesystem::path& file, Problem problem, const char* consequence) {
  const auto standing = problems_.find(file);
  // The same text is logged once; a new reason replaces the old one and is logged again.
  if (standing != problems_.end() && standing->second.text == problem.text) return;
  log_.Error(fmt::format("Saving failed: {}; {}.", problem.text, consequence));
  problems_.insert_or_assign(file, std::move(problem));
}

}  // namespace Tallowick::Strongbox

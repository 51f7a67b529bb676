/*
 * Parses and loads content files one at a time, each in a session of its own, then checks the
 * project as a whole and gathers the faults into one list. A file that cannot be parsed, or whose
 * kind is not recognised, yields its own errors and starts no load. Faults keep the order in which
 * they were first found.
 */
#include "host/content/Validator.h"

#include <algorithm>

#include "host/Engine.h"
#include "host/content/AssetDatabase.h"
#include "host/content/Blueprint.h"
#include "host/content/ContentFile.h"
#include "host/content/ContentPath.h"
#include "host/content/LoadSession.h"
#include "host/content/ProjectStart.h"

namespace host::content {

namespace {
// A file's own errors, or those of the load it starts.
std::vector<ContentError> CheckFile(AssetDatabase& assets, const std::string& file, const std::string& path) {
  std::vector<ContentError> errors;
  const auto text = assets.Source().Read(file);
  const auto document = ParseContentFile(text.value_or(""), file, errors);
  const auto kind = document ? KindOfContent(*document, file, errors) : std::nullopt;
  if (!kind) return errors;
  LoadSession session(assets);
  if (*kind == ContentKind::Scene) {
    session.CheckScene(path);
  } else {
    session.Request(path);
  }
  session.Finish();
  return session.Errors();
}
}  // namespace

std::vector<ContentError> ValidateContent(Engine& engine) {
  AssetDatabase& assets = engine.Service<AssetDatabase>();
  std::vector<ContentError> all;
  const auto keep = [&all](std::vector<ContentError> found) {
    for (ContentError& error : found) {
      // Two files that refer to the same faulty asset can both report it; of equal errors only the
      // first is kept.
      if (std::find(all.begin(), all.end(), error) == all.end()) all.push_back(std::move(error));
    }
  };
  for (const std::string& file : assets.Source().List("")) {
    const auto path = ContentPathOfFile(file);
    if (!path) continue;
    // A bad path is reported against the root of the file, and the file itself is not read.
    if (const auto problem = ContentPathProblem(*path)) {
      keep({{file, "$", *problem}});
    } else {
      keep(CheckFile(assets, file, *path));
    }
  }
  // Every file is sound on its own; the project must also start from them.
  keep(CheckProject(assets));
  return all;
}

}  // namespace host::content

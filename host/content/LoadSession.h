#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/content/ContentError.h"
#include "host/content/Json.h"
#include "host/content/ReadContext.h"

namespace host {
class Asset;
class Template;
}  // namespace host

namespace host::content {

class AssetDatabase;
class CheckContext;
class FileSource;
class TypeInfo;
class TypeRegistry;
struct Blueprint;

// One load: the files it asks for and every asset and template they refer to, all checked
// before anything is kept. Finish hands the new assets to the database only when no file had an
// error; otherwise nothing of the load remains.
class LoadSession final : public AssetLookup {
 public:
  explicit LoadSession(AssetDatabase& database);
  ~LoadSession();
  LoadSession(const LoadSession&) = delete;
  LoadSession& operator=(const LoadSession&) = delete;

  // An asset or template by content path; nothing when it cannot be had.
  const Asset* Request(std::string_view path);
  // A scene file, checked; nothing when it cannot be read.
  std::unique_ptr<Blueprint> CheckScene(std::string_view path);
  // From now on the scenes that scene paths name are checked as well, with all they use, as far
  // as this load reaches: what the database already holds was checked when it was loaded.
  void FollowScenePaths() { followScenes_ = true; }
  // The scenes checked by following scene paths, after a Finish without errors.
  std::vector<std::unique_ptr<Blueprint>> TakeFollowedScenes() { return std::move(followed_); }
  // Checks what is still unchecked; keeps the new assets when there was no error.
  bool Finish();
  const std::vector<ContentError>& Errors() const { return errors_; }

  // For checks of values: an asset a field refers to; errors are reported at the field.
  const Asset* RequestAsset(std::string_view path, CheckContext& from);
  // A template placed in a file, checked now; nothing when it cannot be placed.
  const Template* RequirePlacement(std::string_view path, CheckContext& from);
  // For checks of values: a scene path, which must name a scene the scene manager can load.
  void RequireScene(std::string_view path, CheckContext& from);

  const Asset* FindAsset(std::string_view path) const override;

 private:
  struct Pending;

  const Asset* Open(std::string_view path, CheckContext* from);
  // The parsed document of a file, or nothing with the error.
  std::unique_ptr<Json> ReadDocument(std::string_view path, const std::string& file, CheckContext* from);
  void Check(Pending& pending);
  void CheckSceneBlueprint(Blueprint& blueprint);
  // Reads the new assets and checks the rules across their fields; keeps them when all hold.
  bool Commit();

  AssetDatabase& database_;
  const TypeRegistry& types_;
  const FileSource& source_;
  std::vector<std::unique_ptr<Pending>> pending_;
  std::map<std::string, Pending*, std::less<>> byPath_;
  std::set<std::string, std::less<>> broken_;
  std::deque<Pending*> unchecked_;
  std::vector<const Pending*> placing_;
  bool followScenes_ = false;
  std::set<std::string, std::less<>> knownScenes_;  // checked, or found to be scenes
  std::deque<std::unique_ptr<Blueprint>> scenesToFollow_;
  std::vector<std::unique_ptr<Blueprint>> followed_;
  std::vector<ContentError> errors_;
};

}  // namespace host::content

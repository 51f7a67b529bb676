#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "host/content/Asset.h"
#include "host/content/ContentError.h"
#include "host/content/ContentPath.h"
#include "host/content/FileSource.h"
#include "host/content/ReadContext.h"

namespace host {
class Engine;
}

namespace host::content {

class TypeRegistry;

// "a template" or "a 'LevelData'": a kind of asset in the words of an error.
std::string DescribeAssetType(std::type_index type, const TypeRegistry& types);
// The fault of an asset's file when the asset is not of the type wanted.
ContentError WrongAssetType(const Asset& asset, std::type_index wanted, const TypeRegistry& types);

// The engine's data assets and templates: each is loaded once, with everything it refers to,
// and kept for the run. Files are read from the repository's content/ folder unless a test
// gives another source.
//
//   auto& assets = engine.Service<host::content::AssetDatabase>();
//   const LevelData& level = assets.Load<LevelData>("levels/Level01");       // content/levels/Level01.json
//   const host::Template& enemy = assets.Load<host::Template>("templates/Enemy");
//   const auto* settings = assets.FindBuiltin<StrongboxSettings>("StrongboxSettings");  // content/builtin/
class AssetDatabase final : public AssetLookup {
 public:
  explicit AssetDatabase(Engine& engine);
  ~AssetDatabase();
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;

  // Where files are read from from now on; what is loaded stays.
  void SetSource(std::unique_ptr<FileSource> source) { source_ = std::move(source); }
  const FileSource& Source() const { return *source_; }
  const TypeRegistry& Types() const { return types_; }

  // The asset at a content path. Throws ContentException, with every error of the files
  // involved, when one of them is faulty or the asset is no T; then nothing new is kept.
  template <class T>
  const T& Load(std::string_view path) {
    const Asset& asset = LoadAny(path);
    if (const auto* typed = dynamic_cast<const T*>(&asset)) return *typed;
    throw WrongType(asset, typeid(T));
  }
  const Asset& LoadAny(std::string_view path);

  // A built-in resource: the asset content/builtin/<name>.json.
  template <class T>
  const T& LoadBuiltin(std::string_view name) {
    return Load<T>(BuiltinPath(name));
  }
  // The same, or nothing when there is no such file.
  template <class T>
  const T* FindBuiltin(std::string_view name) {
    const std::string path = BuiltinPath(name);
    if (FindAsset(path) == nullptr && !source_->Exists(FileOfContentPath(path))) return nullptr;
    return &Load<T>(path);
  }
  static std::string BuiltinPath(std::string_view name) { return "builtin/" + std::string(name); }

  // A loaded asset, or nothing; loads nothing.
  const Asset* FindAsset(std::string_view path) const override;

 private:
  friend class LoadSession;
  void Adopt(std::string path, std::unique_ptr<Asset> asset);
  ContentException WrongType(const Asset& asset, const std::type_info& wanted) const;

  const TypeRegistry& types_;
  std::unique_ptr<FileSource> source_;
  std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_;
};

}  // namespace host::content

/*
 * Answers asset requests from a map keyed by content path and starts a load session only for a
 * path the map lacks. A session that finishes without errors leaves its assets in the map through
 * Adopt; one that fails ends in an exception carrying its errors.
 */
#include "host/content/AssetDatabase.h"

#include "host/Engine.h"
#include "host/content/LoadSession.h"
#include "host/content/Template.h"
#include "host/content/TypeRegistry.h"

namespace host::content {

AssetDatabase::AssetDatabase(Engine& engine)
    : types_(engine.Service<TypeRegistry>()), source_(std::make_unique<FolderSource>(LANETHROW_CONTENT_DIR)) {}

AssetDatabase::~AssetDatabase() = default;

const Asset& AssetDatabase::LoadAny(std::string_view path) {
  if (const Asset* loaded = FindAsset(path)) return *loaded;
  LoadSession session(*this);
  session.Request(path);
  if (!session.Finish()) throw ContentException(session.Errors());
  // The result is dereferenced untested, so a finished session must have adopted the requested
  // path.
  return *FindAsset(path);
}

const Asset* AssetDatabase::FindAsset(std::string_view path) const {
  const auto it = assets_.find(path);
  return it != assets_.end() ? it->second.get() : nullptr;
}

void AssetDatabase::Adopt(std::string path, std::unique_ptr<Asset> asset) {
  // An entry already in the map wins over a second asset for the same path, so references handed
  // out earlier stay valid.
  assets_.emplace(std::move(path), std::move(asset));
}

ContentException AssetDatabase::WrongType(const Asset& asset, const std::type_info& wanted) const {
  return ContentException({WrongAssetType(asset, wanted, types_)});
}

std::string DescribeAssetType(std::type_index type, const TypeRegistry& types) {
  return type == typeid(Template) ? std::string("a template") : "a '" + types.NameOf(type) + "'";
}

ContentError WrongAssetType(const Asset& asset, std::type_index wanted, const TypeRegistry& types) {
  return {FileOfContentPath(asset.Path()), "$",
          "'" + asset.Path() + "' is " + DescribeAssetType(typeid(asset), types) + ", not " +
              DescribeAssetType(wanted, types)};
}

}  // namespace host::content

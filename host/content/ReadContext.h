#pragma once

#include <string_view>

namespace host {
class Asset;
class Object;
}  // namespace host

namespace host::content {

class Scope;
class TypeRegistry;

// Finds assets by content path while values are read.
class AssetLookup {
 public:
  virtual const Asset* FindAsset(std::string_view path) const = 0;

 protected:
  ~AssetLookup() = default;
};

// What reading checked values needs: the registry, the assets, and the objects and components
// built for the file's ids (indexed by entity).
struct ReadContext {
  const TypeRegistry& types;
  const AssetLookup& assets;
  const Scope* scope = nullptr;
  Object* const* built = nullptr;
};

}  // namespace host::content

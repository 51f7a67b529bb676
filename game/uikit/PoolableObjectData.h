#pragma once

#include "host/content/Asset.h"
#include "host/content/Template.h"

namespace host::content {
class TypeRegistry;
}

namespace Quillworks::ObjectPool {

// A kind of pooled object; the asset itself is the kind's key.
class PoolableObjectData : public host::Asset {
 public:
  int InitCount() const { return initCount; }
  const host::Template* Prefab() const { return prefab; }

  static void RegisterType(host::content::TypeRegistry& registry);

  int initCount = 10;
  const host::Template* prefab = nullptr;
};

}  // namespace Quillworks::ObjectPool

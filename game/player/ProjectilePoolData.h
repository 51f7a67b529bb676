#pragma once

#include "game/uikit/PoolableObjectData.h"

// The pool kind of a projectile; shooters, level settings and resources name projectile kinds by it.
class ProjectilePoolData : public Quillworks::ObjectPool::PoolableObjectData {
 public:
  static void RegisterType(host::content::TypeRegistry& registry);

  // The template whose ProjectileBase this kind throws, shown to designers; the code does not read it.
  const host::Template* logic = nullptr;
};

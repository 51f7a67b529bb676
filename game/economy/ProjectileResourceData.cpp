/*
 * Registers the projectile resource on top of its base's fields; the minimum cost of 1 keeps a
 * purchase from being free or adding money.
 */
#include "game/economy/ProjectileResourceData.h"

#include "host/content/TypeBuilder.h"

void ProjectileResourceData::RegisterType(host::content::TypeRegistry& registry) {
  registry.Asset<ProjectileResourceData>("ProjectileResourceData")
      .Base<InGameResourceData>()
      .Field("cost", &ProjectileResourceData::cost, host::content::Min(1))
      .Field("linkedData", &ProjectileResourceData::linkedData, host::content::Required());
}

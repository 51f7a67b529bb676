/*
 * Enters the economy's assets, records and components in the type registry, hands the shop's types
 * to RegisterShopTypes, and adds a project check that forwards to CheckProjectileResources. Bases
 * go in ahead of the types that name them: InGameResourceData before ProjectileResourceData,
 * ResourceTextBase before the two texts.
 */
#include "game/economy/EconomyTypes.h"

#include "game/economy/InGameResourceData.h"
#include "game/economy/PlayerResourcesManager.h"
#include "game/economy/ProjectileChangeButton.h"
#include "game/economy/ProjectileResourceCheck.h"
#include "game/economy/ProjectileResourceData.h"
#include "game/economy/ResourceFieldText.h"
#include "game/economy/ResourceLocalFieldText.h"
#include "game/economy/shop/ShopTypes.h"
#include "host/content/TypeBuilder.h"

void RegisterEconomyTypes(host::content::TypeRegistry& registry) {
  InGameResourceData::RegisterType(registry);
  ProjectileResourceData::RegisterType(registry);
  // The wallet's temporaryRes and persistentRes fields are of this type. Only the default rule and
  // the values are content; OnValueChanged is left out, as listeners exist only at run time.
  registry.Record<ResourceContainer<int>>("ResourceContainer")
      .Field("isReturnsDefaultForUndef", &ResourceContainer<int>::isReturnsDefaultForUndef)
      .Field("values", &ResourceContainer<int>::values);
  PlayerResourcesManager::RegisterType(registry);
  ResourceTextBase::RegisterType(registry);
  ResourceFieldText::RegisterType(registry);
  ResourceLocalFieldText::RegisterType(registry);
  ProjectileChangeButton::RegisterType(registry);
  RegisterShopTypes(registry);
  registry.AddProjectCheck([](host::content::AssetDatabase& assets, const host::content::TypeRegistry::CheckedScenes&,
                              std::vector<host::content::ContentError>& errors) {
    CheckProjectileResources(assets, errors);
  });
}

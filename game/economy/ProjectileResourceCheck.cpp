/*
 * Checks each projectile resource in the content against the project's object pool. PooledKinds
 * first collects the pool's content paths; then every listed file is filtered by type, loaded, and
 * its linked kind looked up among them. A kind that is pooled is further checked for a
 * ProjectileBase on the root of its prefab. Problems are appended to the caller's error list, and
 * the scan goes on to the next file.
 */
#include "game/economy/ProjectileResourceCheck.h"

#include <algorithm>
#include <string>

#include "game/economy/ProjectileResourceData.h"
#include "game/player/ProjectileBase.h"
#include "game/uikit/ObjectPoolController.h"
#include "host/content/AssetDatabase.h"
#include "host/content/Blueprint.h"
#include "host/content/ContentFile.h"
#include "host/content/ContentPath.h"
#include "host/content/PlanQueries.h"
#include "host/content/ProjectSettings.h"
#include "host/content/TypeInfo.h"

namespace {

using host::content::ComponentPlan;
using host::content::ObjectPlan;

// The content paths in the dataList of every object pool on the project's own objects.
std::vector<std::string> PooledKinds(host::content::AssetDatabase& assets, std::string& projectObjects) {
  std::vector<std::string> kinds;
  projectObjects = assets.Load<host::ProjectSettings>(host::ProjectSettings::kPath).ProjectContext();
  // With no project objects set the list stays empty, so every projectile resource that loads is
  // reported, with "none are set" in the message.
  if (projectObjects.empty()) return kinds;
  // Only components on the first root are looked at; a pool on a child object is not found.
  const ObjectPlan& root = assets.Load<host::Template>(projectObjects).Plan().roots.front();
  for (const ComponentPlan& component : root.components) {
    // The cast on the prototype also accepts classes derived from ObjectPoolController, which a
    // comparison of type names would miss.
    if (dynamic_cast<const Quillworks::ObjectPool::ObjectPoolController*>(component.type->Prototype()) == nullptr) {
      continue;
    }
    // A pool without a dataList counts as empty, and entries that are not strings are skipped.
    for (const auto& kind : component.fields->value("dataList", host::content::Json::array())) {
      if (kind.is_string()) kinds.push_back(kind.get<std::string>());
    }
  }
  return kinds;
}

bool IsProjectileResourceFile(const host::content::AssetDatabase& assets, const std::string& file) {
  // A file that cannot be read becomes empty text and so is not taken for a projectile resource.
  const std::string text = assets.Source().Read(file).value_or("");
  // A file that does not name the type is none; parsing every file of the content only to find
  // out took a quarter of the game's start.
  if (text.find("ProjectileResourceData") == std::string::npos) return false;
  // Parse errors are dropped here, since this function only answers whether the file is of the
  // type.
  std::vector<host::content::ContentError> ignored;
  const auto document = host::content::ParseContentFile(text, file, ignored);
  // The text search also hits files that merely mention the type, so the root's "$type" decides.
  return document != nullptr && document->is_object() && document->value("$type", "") == "ProjectileResourceData";
}

}  // namespace

void CheckProjectileResources(host::content::AssetDatabase& assets, std::vector<host::content::ContentError>& errors) {
  std::string projectObjects;
  const std::vector<std::string> pooled = PooledKinds(assets, projectObjects);
  for (const std::string& file : assets.Source().List("")) {
    // Files that have no content path cannot be loaded as assets and are passed over.
    const auto path = host::content::ContentPathOfFile(file);
    if (!path || !IsProjectileResourceFile(assets, file)) continue;
    const ProjectileResourceData* resource = nullptr;
    try {
      resource = &assets.Load<ProjectileResourceData>(*path);
    } catch (const host::content::ContentException&) {
      continue;  // the file's own check reports why
    }
    // Dereferenced without a null check: linkedData is registered as Required.
    const ProjectilePoolData& kind = *resource->linkedData;
    // Kinds are matched by content path, the form in which the pool's dataList names them.
    if (std::find(pooled.begin(), pooled.end(), kind.Path()) == pooled.end()) {
      errors.push_back({file, "$.linkedData",
                        "the pool kind '" + kind.Path() + "' is not in the object pool of the project's objects (" +
                            (projectObjects.empty() ? std::string("none are set") : projectObjects) + ")"});
    } else if (host::content::FindComponentPlan<ProjectileBase>(host::content::MadeRoot(*kind.Prefab())) == nullptr) {
      errors.push_back({file, "$.linkedData",
                        "the pool kind '" + kind.Path() + "' makes objects without a ProjectileBase on their root ('" +
                            kind.Prefab()->Path() + "')"});
    }
  }
}

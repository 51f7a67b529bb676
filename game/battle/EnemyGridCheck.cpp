/*
 * Reports each enemy placed in a scene that stands too far from any cell of the enemy grid, or on
 * a cell that an earlier enemy already holds. CheckEnemyGrids goes through the scene files and
 * takes each blueprint from the scenes already checked, or else checks the scene itself, then
 * passes it to CheckScene. That builds the grid from the planned field values and compares the
 * top-level objects with it in order. Errors are appended to the caller's list, and a scene
 * without a lane definer adds none here.
 */
#include "game/battle/EnemyGridCheck.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "game/battle/EnemyEntityBase.h"
#include "game/battle/EnemyGridGeometry.h"
#include "game/battle/EnemyLaneDefiner.h"
#include "host/content/AssetDatabase.h"
#include "host/content/ContentPath.h"
#include "host/content/LoadSession.h"
#include "host/content/PlanQueries.h"
#include "host/content/SceneFiles.h"
#include "host/math/Quaternion.h"

namespace {

using host::content::ComponentPlan;
using host::content::ObjectPlan;

struct PlacedEnemy {
  std::string name;
  EnemyGridGeometry::Cell cell;
};

// The grid of a scene's lane definer among its top-level objects, as the definer would lay it out.
std::optional<EnemyGridGeometry> GridOf(const std::vector<ObjectPlan>& roots) {
  // The first top-level object with a definer decides the grid; a second one is ignored.
  for (const ObjectPlan& object : roots) {
    const ComponentPlan* plan = host::content::FindComponentPlan<EnemyLaneDefiner>(object);
    if (plan == nullptr) continue;
    // Fields the scene leaves out take the prototype's values, so the check measures with the same
    // numbers the component would have in play.
    const auto& defaults = dynamic_cast<const EnemyLaneDefiner&>(*plan->type->Prototype());
    // Stands in for a missing field set, so that each lookup below falls through to its default.
    static const host::content::Json kNoFields = host::content::Json::object();
    const host::content::Json& fields = plan->fields != nullptr ? *plan->fields : kNoFields;
    const host::Quaternion turn = host::Quaternion::Euler(object.rotation.value_or(host::Vector3::Zero()));
    return EnemyGridGeometry{fields.value("lanesCount", defaults.LanesCount()),
                             fields.value("cellsInLane", defaults.CellsInLane()),
                             fields.value("halfWidth", defaults.HalfWidth()),
                             fields.value("separation", defaults.Separation()),
                             object.position.value_or(host::Vector3::Zero()),
                             turn * host::Vector3::Right(),
                             turn * host::Vector3::Forward()};
  }
  return std::nullopt;
}

// A placement of a template whose root is an enemy.
bool IsEnemy(const ObjectPlan& object) {
  // The null test has to come first, since MadeRoot is given the dereferenced template.
  return object.placed != nullptr &&
         host::content::FindComponentPlan<EnemyEntityBase>(host::content::MadeRoot(*object.placed)) != nullptr;
}

void CheckScene(const host::content::Blueprint& scene, const std::string& file,
                std::vector<host::content::ContentError>& errors) {
  const std::optional<EnemyGridGeometry> grid = GridOf(scene.roots);
  if (!grid) return;
  std::vector<PlacedEnemy> placed;
  for (std::size_t i = 0; i < scene.roots.size(); ++i) {
    const ObjectPlan& object = scene.roots[i];
    if (!IsEnemy(object)) continue;
    const ObjectPlan& made = host::content::MadeRoot(*object.placed);
    // What the placement sets wins over the template's own value, for the name here and for the
    // position below.
    const std::string name = object.name.value_or(made.name.value_or("(unnamed)"));
    const host::Vector3 at = object.position.value_or(made.position.value_or(host::Vector3::Zero()));
    const EnemyGridGeometry::Cell cell = grid->NearestCell(at);
    // The index counts all top-level objects, not just enemies, so the path leads to the right
    // entry in the scene.
    const std::string path = fmt::format("$.scene[{}].transform.position", i);
    // With 4 cells, half width 3 and separation 2 the reach is 1: an enemy 1.0 away still passes,
    // one 1.2 away is reported. The message counts cells and lanes from 1, the code from 0.
    if (cell.distance > grid->CellReach()) {
      errors.push_back({file, path,
                        fmt::format("the enemy '{}' stands off the enemy grid ({} lanes of {} cells): the nearest "
                                    "cell, cell {} of lane {}, is {:.2f} away, more than {:.2f}",
                                    name, grid->lanes, grid->cellsInLane, cell.x + 1, cell.y + 1, cell.distance,
                                    grid->CellReach())});
      // A stray enemy does not claim its nearest cell, so one that properly stands there is not
      // reported as a duplicate.
      continue;
    }
    const auto taken = std::find_if(placed.begin(), placed.end(), [&](const PlacedEnemy& other) {
      return other.cell.x == cell.x && other.cell.y == cell.y;
    });
    if (taken != placed.end()) {
      errors.push_back({file, path,
                        fmt::format("the enemy '{}' stands on the cell of '{}' (cell {} of lane {})", name,
                                    taken->name, cell.x + 1, cell.y + 1)});
      // Only the first enemy on a cell is recorded, so a third one there is also reported against
      // the first.
      continue;
    }
    placed.push_back({name, cell});
  }
}

}  // namespace

void CheckEnemyGrids(host::content::AssetDatabase& assets, const host::content::TypeRegistry::CheckedScenes& checked,
                     std::vector<host::content::ContentError>& errors) {
  for (const std::string& file : assets.Source().List(host::content::kSceneFolder)) {
    const auto path = host::content::ContentPathOfFile(file);
    if (!path || !host::content::IsInSceneFolder(*path)) continue;
    // Reusing a blueprint that was already checked saves loading the scene a second time.
    if (const auto found = checked.find(file); found != checked.end()) {
      CheckScene(*found->second, file, errors);
      continue;
    }
    host::content::LoadSession session(assets);
    const std::unique_ptr<host::content::Blueprint> scene = session.CheckScene(*path);
    // A scene with errors of its own is reported by its own check.
    if (scene == nullptr || !session.Finish()) continue;
    CheckScene(*scene, file, errors);
  }
}

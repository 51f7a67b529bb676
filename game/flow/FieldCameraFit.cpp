/*
 * Works out the box the camera has to show and hands it to host::CameraFit once, during injection.
 * The box grows point by point: the ends of the player's lane, then the enemy grid's corner cells
 * widened by sideMargin. The other margins are added at the end, when the whole extent is known.
 */
#include "game/flow/FieldCameraFit.h"

#include <fmt/format.h>

#include "game/battle/EnemyLaneDefiner.h"
#include "game/player/PlayerLaneDefiner.h"
#include "host/Engine.h"
#include "host/camera/CameraFit.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/math/Mathf.h"
#include "host/scene/Transform.h"

namespace {

// The smallest box holding the points given so far.
struct FieldExtent {
  // The box starts inside out, min at plus and max at minus infinity, so the first point included
  // becomes both ends. Without a point it would stay infinite, which is why OnInject leaves early
  // when neither lane is found.
  host::Vector3 min{host::Mathf::Infinity, host::Mathf::Infinity, host::Mathf::Infinity};
  host::Vector3 max = -min;

  void Include(host::Vector3 point) {
    min = host::Vector3::Min(min, point);
    max = host::Vector3::Max(max, point);
  }
  // Both ends of a span of `halfWidth` each side of `centre` along `right`.
  void IncludeSpan(host::Vector3 centre, host::Vector3 right, float halfWidth) {
    // A centre at x 1 with right (1, 0, 0) and halfWidth 2 gives points at x -1 and x 3.
    Include(centre - right * halfWidth);
    Include(centre + right * halfWidth);
  }
};

// The grid's four outermost cells bound it.
void IncludeEnemyGrid(const EnemyLaneDefiner& lanes, float sideMargin, FieldExtent& extent) {
  const host::Vector3 right = lanes.Transform().Right();
  // Indexes start at 0, so 5 cells end at index 4. With a single lane the corners coincide in
  // pairs, which leaves the box unchanged.
  const int lastCell = lanes.CellsInLane() - 1;
  const int lastLane = lanes.LanesCount() - 1;
  for (const host::Vector3 cell : {lanes.CellCentre(0, 0), lanes.CellCentre(lastCell, 0), lanes.CellCentre(0, lastLane),
                                   lanes.CellCentre(lastCell, lastLane)}) {
    extent.IncludeSpan(cell, right, sideMargin);
  }
}

}  // namespace

void FieldCameraFit::OnInject(host::DiContainer& container) {
  const PlayerLaneDefiner* playerLane = container.TryResolve<PlayerLaneDefiner>();
  const EnemyLaneDefiner* enemyLanes = container.TryResolve<EnemyLaneDefiner>();
  if (playerLane == nullptr && enemyLanes == nullptr) {
    Engine().Log().Error(
        fmt::format("The field camera fit on '{}' finds neither lane: the camera stays where it is.", Name()));
    return;
  }
  host::CameraFit* fit = GetComponent<host::CameraFit>();
  if (fit == nullptr) {
    Engine().Log().Error(fmt::format("The field camera fit on '{}' has no host::CameraFit on its object.", Name()));
    return;
  }
  FieldExtent extent;
  if (playerLane != nullptr) {
    extent.IncludeSpan(playerLane->Transform().Position(), playerLane->Transform().Right(), playerLane->HalfWidth());
  }
  if (enemyLanes != nullptr) IncludeEnemyGrid(*enemyLanes, sideMargin, extent);
  // With both margins at 0.8, an extent from z 0 to z 10 is framed from -0.8 to 10.8. The unit
  // height is added on top only.
  fit->Frame({extent.min.x, extent.min.y, extent.min.z - nearMargin},
             {extent.max.x, extent.max.y + unitHeight, extent.max.z + farMargin});
}

void FieldCameraFit::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<FieldCameraFit>("FieldCameraFit")
      .Field("sideMargin", &FieldCameraFit::sideMargin, host::content::Min(0))
      .Field("nearMargin", &FieldCameraFit::nearMargin, host::content::Min(0))
      .Field("farMargin", &FieldCameraFit::farMargin, host::content::Min(0))
      .Field("unitHeight", &FieldCameraFit::unitHeight, host::content::Min(0));
}

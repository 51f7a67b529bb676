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
  host::Vector3 min{host::Mathf::Infinity, host::Mathf::Infinity, host::Mathf::Infinity};
  host::Vector3 max = -min;

  void Include(host::Vector3 point) {
    min = host::Vector3::Min(min, point);
    max = host::Vector3::Max(max, point);
  }
  // Both ends of a span of `halfWidth` each side of `centre` along `right`.
  void IncludeSpan(host::Vector3 centre, host::Vector3 right, float halfWidth) {
    Include(centre - right * halfWidth);
    Include(centre + right * halfWidth);
  }
};

// The grid's outermost cells, where PositioningController lays them out: the first cell of a lane on its left end,
// the last on its right end (a lane of one cell has it on the left end), lanes `Separation()` apart along forward.
void IncludeEnemyGrid(const EnemyLaneDefiner& lanes, float sideMargin, FieldExtent& extent) {
  const host::Transform& frame = lanes.Transform();
  const host::Vector3 right = frame.Right();
  const host::Vector3 leftEnd = frame.Position() - right * lanes.HalfWidth();
  const host::Vector3 rightEnd = lanes.CellsInLane() >= 2 ? frame.Position() + right * lanes.HalfWidth() : leftEnd;
  const host::Vector3 toLastLane = frame.Forward() * (lanes.Separation() * static_cast<float>(lanes.LanesCount() - 1));
  for (const host::Vector3 cell : {leftEnd, rightEnd, leftEnd + toLastLane, rightEnd + toLastLane}) {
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

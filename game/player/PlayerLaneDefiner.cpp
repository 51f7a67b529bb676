/*
 * Computes the lane's ends by stepping half the width from the centre along its right direction,
 * so they turn with the object; unrotated at x 0, a half width of 3 gives -3 and 3.
 */
#include "game/player/PlayerLaneDefiner.h"

#include "host/content/TypeBuilder.h"
#include "host/scene/Transform.h"

void PlayerLaneDefiner::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<PlayerLaneDefiner>("PlayerLaneDefiner").Field("halfWidth", &PlayerLaneDefiner::halfWidth);
}

host::Vector3 PlayerLaneDefiner::LeftEdge() const { return Transform().Position() - Transform().Right() * halfWidth; }

host::Vector3 PlayerLaneDefiner::RightEdge() const { return Transform().Position() + Transform().Right() * halfWidth; }

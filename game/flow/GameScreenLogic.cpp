/*
 * Registers the component; shopButton is not marked Required, so ShopButton() may return null.
 */
#include "game/flow/GameScreenLogic.h"

#include "host/content/TypeBuilder.h"

void GameScreenLogic::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<GameScreenLogic>("GameScreenLogic").Field("shopButton", &GameScreenLogic::shopButton);
}

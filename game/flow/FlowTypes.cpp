/*
 * Collects the registrations of the game flow's components, from sounds and camera to menus and
 * level handling, behind one function. Most entries call a class's own RegisterType; the input and
 * level types come in through free functions of their own. RegisterGameTypes calls this together
 * with the other groups.
 */
#include "game/flow/FlowTypes.h"

#include "game/flow/BatchInstaller.h"
#include "game/flow/BattleSounds.h"
#include "game/flow/EndGameController.h"
#include "game/flow/FieldCameraFit.h"
#include "game/flow/FinderInstaller.h"
#include "game/flow/GameScreenLogic.h"
#include "game/flow/InterfaceSounds.h"
#include "game/flow/KeepAcrossLoads.h"
#include "game/flow/LevelButtons.h"
#include "game/flow/LevelEndRewardGiver.h"
#include "game/flow/LevelTypes.h"
#include "game/flow/menus/GameMenus.h"
#include "game/flow/menus/MenuButton.h"
#include "game/flow/menus/SettingsScreen.h"
#include "game/flow/services/AudioSettings.h"
#include "game/flow/services/CameraController.h"
#include "game/flow/services/CameraShake.h"
#include "game/flow/services/HapticsManager.h"
#include "game/flow/services/InputTypes.h"
#include "game/flow/services/TimeBlocker.h"
#include "game/flow/services/TimeController.h"

void RegisterFlowTypes(host::content::TypeRegistry& registry) {
  AudioSettings::RegisterType(registry);
  BatchInstaller::RegisterType(registry);
  BattleSounds::RegisterType(registry);
  FinderInstaller::RegisterType(registry);
  KeepAcrossLoads::RegisterType(registry);
  CameraController::RegisterType(registry);
  CameraShake::RegisterType(registry);
  FieldCameraFit::RegisterType(registry);
  HapticsManager::RegisterType(registry);
  InterfaceSounds::RegisterType(registry);
  GameMenus::RegisterType(registry);
  MenuButton::RegisterType(registry);
  SettingsScreen::RegisterType(registry);
  EndGameController::RegisterType(registry);
  LevelEndRewardGiver::RegisterType(registry);
  // The plural is a different static function from the RegisterType the neighbouring classes
  // offer, so this line can't simply be copied for another class.
  LevelManagerButton::RegisterTypes(registry);
  GameScreenLogic::RegisterType(registry);
  // The input types keep their own list, so a new one belongs there; the same goes for
  // RegisterLevelTypes below.
  RegisterInputTypes(registry);
  TimeController::RegisterType(registry);
  TimeBlocker::RegisterType(registry);
  RegisterLevelTypes(registry);
}

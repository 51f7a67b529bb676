#pragma once

#include <string>

#include "game/battle/EnemiesController.h"
#include "game/economy/InGameResourceData.h"
#include "game/economy/PlayerResourcesManager.h"
#include "game/economy/ProjectileResourceData.h"
#include "game/economy/shop/ShopItemHolder.h"
#include "game/economy/shop/ShopScreenLogic.h"
#include "game/flow/GameScreenLogic.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerEntity.h"
#include "game/tutorial/HandPointer.h"
#include "game/tutorial/ShadowingComplex.h"
#include "game/uikit/windows/WindowData.h"
#include "game/uikit/windows/WindowsController.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/tween/Tween.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"

namespace host::content {
class TypeRegistry;
}

namespace Tallowick::Pinecrest::Tutorial {

// Leads a first-time player through buying the boot and throwing it: open the shop, choose the
// boot, buy it, close the shop, choose the boot on the game screen, throw. Each step points the
// hand at its one control and waits for that control alone; the shop steps dim everything else.
// The player cannot act until the throw step and the enemies wait for the end. Completion is
// saved under `id`, and only then: a player who leaves mid-way is guided again.
class TutorialShop : public host::Component {
 public:
  void IninitiateTutorial();
  void StepClickShop();
  void StepSelectBootInShop();
  void StepPressBuy();
  void StepCloseShop();
  void StepSelectBootInGame();
  void StepThrow();
  void Complete();
  void Disable();
  void CalibrateCutout();

  static void RegisterType(host::content::TypeRegistry& registry);

  std::string id;
  float durationDelay = 0.5f;
  float durationHoldToShoot = 1.0f;
  const InGameResourceData* moneyResourceData = nullptr;
  const ProjectileResourceData* bootResourceData = nullptr;
  const Quillworks::UserInterfaceManager::WindowData* gameWindow = nullptr;
  const Quillworks::UserInterfaceManager::WindowData* shopWindow = nullptr;
  host::Ref<HandPointer> hand;
  host::Ref<ShadowingComplex> shadowing;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  // One press of the hand after another, on real time so that a paused battle does not stop it.
  void PlayPressAnimation(float pressDuration);
  void BootSelecter_OnSelect(ShopItemHolder& item);
  void Shooter_OnAttackComplete();
  void RemoveListeners();

  host::Ref<PlayerResourcesManager> resourcesManager;
  host::Ref<PlayerEntity> player;
  host::Ref<EnemiesController> enemiesController;
  host::Ref<Quillworks::UserInterfaceManager::WindowsController> windowsController;
  host::Ref<PlayerController> playerController;

  host::Ref<GameScreenLogic> gameScreenLogicExtra;
  host::Ref<host::ui::Button> shopButton;
  host::Ref<ShopScreenLogic> shopScreenLogicExtra;
  host::Ref<ShopItemHolder> bootSelecter;
  host::Ref<host::ui::Button> closeShopButton;
  host::Ref<host::ui::Button> buyButton;
  host::Ref<host::ui::Button> selectBootButton;

  host::tween::Sequence currentSequence;
  bool isUpdateCutout = false;
  host::Ref<host::ui::Image> cutoutTarget;
};

}  // namespace Tallowick::Pinecrest::Tutorial

/*
 * Runs the shop tutorial as a chain of listeners. OnStart either ends it at once for a finished
 * save or enters the first step, and from there each step removes the listener that called it,
 * finds the next control, points the hand at it and adds the next listener. The steps share
 * `cutoutTarget`, the image left clear by the shadowing, and `currentSequence`, the looping hand
 * animation. Steps must run in order, since later ones use windows and buttons stored by earlier
 * ones. The first finished attack leads to Complete, which saves and ends the tutorial.
 */
#include "game/tutorial/TutorialShop.h"

#include <algorithm>
#include <vector>

#include "game/economy/ProjectileChangeButton.h"
#include "game/tutorial/TutorialProgress.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"
#include "host/tween/TweenManager.h"

namespace Tallowick::Pinecrest::Tutorial {

namespace {

// Takes the image on the control's own object; the boot's shop item differs, as its image is
// looked up with GetComponentInChildren.
host::ui::Image* ImageOfControl(const host::Component& control) { return control.GetComponent<host::ui::Image>(); }

}  // namespace

void TutorialShop::RegisterType(host::content::TypeRegistry& registry) {
  // The two durations are not required and start at 0.5 and 1.0 in the class.
  registry.Component<TutorialShop>("Tallowick::Pinecrest::Tutorial::TutorialShop")
      .Field("id", &TutorialShop::id, host::content::Required())
      .Field("durationDelay", &TutorialShop::durationDelay)
      .Field("durationHoldToShoot", &TutorialShop::durationHoldToShoot)
      .Field("moneyResourceData", &TutorialShop::moneyResourceData, host::content::Required())
      .Field("bootResourceData", &TutorialShop::bootResourceData, host::content::Required())
      .Field("gameWindow", &TutorialShop::gameWindow, host::content::Required())
      .Field("shopWindow", &TutorialShop::shopWindow, host::content::Required())
      .Field("hand", &TutorialShop::hand, host::content::Required())
      .Field("shadowing", &TutorialShop::shadowing, host::content::Required());
}

// These must be set before OnStart, even for a completed tutorial, because Disable needs
// `enemiesController`.
void TutorialShop::OnInject(host::DiContainer& container) {
  resourcesManager = container.Resolve<PlayerResourcesManager>();
  player = container.Resolve<PlayerEntity>();
  enemiesController = container.Resolve<EnemiesController>();
  windowsController = container.Resolve<Quillworks::UserInterfaceManager::WindowsController>();
  playerController = container.Resolve<PlayerController>();
}

void TutorialShop::OnStart() {
  if (TutorialProgress::IsCompleted(id)) {
    Disable();
    return;
  }
  IninitiateTutorial();
}

void TutorialShop::OnLateUpdate() {
  // Cutting again after the frame's updates keeps the clear area on a target that moves or has
  // just been replaced.
  if (isUpdateCutout) CalibrateCutout();
}

void TutorialShop::OnDestroy() { RemoveListeners(); }

void TutorialShop::IninitiateTutorial() {
  TutorialProgress::Started(Engine(), id);
  // Control stays off through the button steps and comes back in StepThrow.
  playerController->SetIsUncontrollable(true);
  StepClickShop();
  const std::string& money = moneyResourceData->NameInternal();
  // Raises the money to the boot's price but never lowers it: with a cost of 50, a player holding
  // 20 gets 50 and one holding 80 keeps 80.
  if (resourcesManager->GetValuePers(money) < bootResourceData->cost) {
    resourcesManager->SetValuePers(money, bootResourceData->cost);
  }
}

void TutorialShop::StepClickShop() {
  gameScreenLogicExtra = windowsController->GetWindow(gameWindow->Id()).GetComponent<GameScreenLogic>();
  shopButton = gameScreenLogicExtra->ShopButton();
  shopButton->onClick.Add(this, &TutorialShop::StepSelectBootInShop);
  hand->PointOn(*shopButton);
  cutoutTarget = ImageOfControl(*shopButton);
  // One cut is enough here, as `isUpdateCutout` is still false and OnLateUpdate does not repeat
  // it.
  shadowing->Cutout(*cutoutTarget);
  PlayPressAnimation(durationDelay);
}

void TutorialShop::StepSelectBootInShop() {
  shopButton->onClick.Remove(this, &TutorialShop::StepSelectBootInShop);
  shopScreenLogicExtra = windowsController->GetWindow(shopWindow->Id()).GetComponent<ShopScreenLogic>();
  const auto& items = shopScreenLogicExtra->ShopDataSelection()->Toggles();
  // Skips empty entries and matches the item by its data object, not by a name or a position in
  // the list.
  const auto boot = std::find_if(items.begin(), items.end(), [this](const host::Ref<ShopItemHolder>& item) {
    return item && item->Data() == bootResourceData;
  });
  bootSelecter = boot != items.end() ? boot->Get() : nullptr;
  cutoutTarget = bootSelecter->GetComponentInChildren<host::ui::Image>();
  // Set only once `cutoutTarget` holds the boot's image. From here to StepSelectBootInGame a step
  // moves the clear area just by assigning a new target.
  isUpdateCutout = true;
  closeShopButton = shopScreenLogicExtra->CloseShopButton();
  // Keeps the player from leaving the shop before the buy button is pressed; StepCloseShop enables
  // it again.
  closeShopButton->interactable = false;
  hand->Follow(bootSelecter.Get());
  PlayPressAnimation(durationDelay);
  bootSelecter->OnSelect.Add(this, &TutorialShop::BootSelecter_OnSelect);
}

void TutorialShop::BootSelecter_OnSelect(ShopItemHolder& item) {
  // `item` is the boot's holder, the one object this listener was added to, so the next selection
  // of it does not start the buy step again.
  item.OnSelect.Remove(this, &TutorialShop::BootSelecter_OnSelect);
  StepPressBuy();
}

void TutorialShop::StepPressBuy() {
  buyButton = shopScreenLogicExtra->BuyButton();
  cutoutTarget = ImageOfControl(*buyButton);
  // Following ends before the hand is pointed at a fixed control, otherwise it would still be tied
  // to the boot's item.
  hand->StopFollow();
  hand->PointOn(*buyButton);
  PlayPressAnimation(durationDelay);
  // Waits for the click itself, not for a successful purchase, which is why StepCloseShop checks
  // the boot count.
  buyButton->onClick.Add(this, &TutorialShop::StepCloseShop);
}

void TutorialShop::StepCloseShop() {
  buyButton->onClick.Remove(this, &TutorialShop::StepCloseShop);
  cutoutTarget = ImageOfControl(*closeShopButton);
  closeShopButton->interactable = true;
  // The purchase may not have gone through; the rest of the tutorial needs a boot to throw.
  const std::string& boot = bootResourceData->NameInternal();
  if (resourcesManager->GetValuePers(boot) == 0) resourcesManager->SetValuePers(boot, 1);
  hand->PointOn(*closeShopButton);
  PlayPressAnimation(durationDelay);
  closeShopButton->onClick.Add(this, &TutorialShop::StepSelectBootInGame);
}

void TutorialShop::StepSelectBootInGame() {
  closeShopButton->onClick.Remove(this, &TutorialShop::StepSelectBootInGame);
  // Must go off along with the shadowing, or OnLateUpdate would keep cutting around the close
  // button of the shop just left.
  isUpdateCutout = false;
  shadowing->SetShadowing(false);
  // The boot's button may still be hidden while its count catches up.
  std::vector<ProjectileChangeButton*> switches;
  Engine().Scenes().FindObjectsOfType(switches, true);
  const auto boot = std::find_if(switches.begin(), switches.end(), [this](const ProjectileChangeButton* button) {
    // Compares data objects, as the search in the shop does, so both steps settle on the same
    // boot.
    return button->ProjectileData() == bootResourceData;
  });
  selectBootButton = boot != switches.end() ? (*boot)->Button() : nullptr;
  hand->Follow(selectBootButton.Get());
  PlayPressAnimation(durationDelay);
  selectBootButton->onClick.Add(this, &TutorialShop::StepThrow);
}

void TutorialShop::StepThrow() {
  selectBootButton->onClick.Remove(this, &TutorialShop::StepThrow);
  hand->StopFollow();
  // Movement is blocked before control returns, leaving no gap in which the player could move
  // instead of throwing. Complete lifts the block.
  player->Draggable()->SetMovementBlocked(true);
  playerController->SetIsUncontrollable(false);
  hand->PointOn(*player);
  // Uses the longer hold: with the defaults the hand presses for 1 second here and for 0.5 in the
  // other steps.
  PlayPressAnimation(durationHoldToShoot);
  player->Shooter()->OnAttackComplete.Add(this, &TutorialShop::Shooter_OnAttackComplete);
}

void TutorialShop::Shooter_OnAttackComplete() {
  // Removed first so that a second attack cannot complete the tutorial twice.
  player->Shooter()->OnAttackComplete.Remove(this, &TutorialShop::Shooter_OnAttackComplete);
  Complete();
}

void TutorialShop::Complete() {
  currentSequence.Kill();
  hand->SetState(HandPointer::State::Pointing);
  player->Draggable()->SetMovementBlocked(false);
  // Saved before Disable, which gives up the object that `id` belongs to.
  TutorialProgress::Completed(Engine(), id);
  Disable();
}

// Ends the tutorial without saving; OnStart uses it for one already completed and Complete calls
// it after saving.
void TutorialShop::Disable() { TutorialProgress::End(GameObject(), *enemiesController); }

void TutorialShop::CalibrateCutout() { shadowing->Cutout(*cutoutTarget); }

void TutorialShop::PlayPressAnimation(float pressDuration) {
  // Stops the previous step's loop, so two sequences never set the hand's state in turn.
  currentSequence.Kill();
  // One cycle is `durationDelay` of pointing and then `pressDuration` of pressing: 0.5 + 1.0 = 1.5
  // seconds in the throw step with the defaults.
  currentSequence = Engine()
                        .Service<host::tween::TweenManager>()
                        .NewSequence()
                        .SetTarget(this)
                        .AppendCallback([this] { hand->SetState(HandPointer::State::Pointing); })
                        .AppendInterval(durationDelay)
                        .AppendCallback([this] { hand->SetState(HandPointer::State::Pressing); })
                        .AppendInterval(pressDuration)
                        .SetLoops(-1)
                        .SetUnscaled();
}

// A tutorial that ends before its last step must not leave its listeners on the controls.
void TutorialShop::RemoveListeners() {
  // A reference is unset until its step is reached, hence the checks. For steps already passed the
  // removal is simply repeated.
  if (shopButton) shopButton->onClick.Remove(this, &TutorialShop::StepSelectBootInShop);
  if (bootSelecter) bootSelecter->OnSelect.Remove(this, &TutorialShop::BootSelecter_OnSelect);
  if (buyButton) buyButton->onClick.Remove(this, &TutorialShop::StepCloseShop);
  if (closeShopButton) closeShopButton->onClick.Remove(this, &TutorialShop::StepSelectBootInGame);
  if (selectBootButton) selectBootButton->onClick.Remove(this, &TutorialShop::StepThrow);
  // `player` is unset if injection has not happened, so it is tested before its shooter is asked
  // for.
  if (ShooterBase* shooter = player ? player->Shooter() : nullptr) {
    shooter->OnAttackComplete.Remove(this, &TutorialShop::Shooter_OnAttackComplete);
  }
}

}  // namespace Tallowick::Pinecrest::Tutorial

/*
 * Walks through the game's windows as a state machine, one tap at a time. A loaded scene resets it
 * to the first step; from then on each Play call lifts a tap, waits out a pause or asks Target for
 * the next rectangle to press. The step methods advance step_ themselves, so what they leave there
 * decides both the next tap and whether the battle has to wait. The chosen projectile travels in
 * bought_ from the item step to those that buy and select it.
 */
#include "app/AutoplayShopper.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/economy/PlayerResourcesManager.h"
#include "game/economy/ProjectileChangeButton.h"
#include "game/economy/shop/ProjectileBuy.h"
#include "game/economy/shop/ShopDataSelection.h"
#include "game/economy/shop/ShopItemHolder.h"
#include "game/economy/shop/ShopScreenLogic.h"
#include "game/flow/GameScreenLogic.h"
#include "game/uikit/windows/WindowButtons.h"
#include "game/uikit/windows/WindowsController.h"

namespace {

using Quillworks::UserInterfaceManager::OpenWindowButton;
using Quillworks::UserInterfaceManager::Window;
using Quillworks::UserInterfaceManager::WindowsController;

// Long enough to see each tap's effect, and for a window's opening animation to end.
constexpr float kPauseSeconds = 0.4f;

// Null when there is no controller, no current window or no T in it. The steps use that null to
// tell that the window they need is not showing.
template <class T>
T* OnCurrentWindow() {
  const WindowsController* windows = WindowsController::Instance();
  const Window* window = windows != nullptr ? windows->CurrentWindow() : nullptr;
  return window != nullptr ? window->GameObject().GetComponentInChildren<T>() : nullptr;
}

host::ui::RectTransform* RectOf(const host::Component* component) {
  return component != nullptr ? component->GameObject().GetComponent<host::ui::RectTransform>() : nullptr;
}

// The shop the game screen's shop button opens, made now if it was not made yet.
ShopDataSelection* ShopOpenedBy(const GameScreenLogic& screen) {
  WindowsController* windows = WindowsController::Instance();
  const host::ui::Button* button = screen.ShopButton();
  const auto* opener = button != nullptr ? button->GameObject().GetComponent<OpenWindowButton>() : nullptr;
  if (windows == nullptr || opener == nullptr || opener->window == nullptr) return nullptr;
  return windows->GetWindow(opener->window->Id()).GameObject().GetComponentInChildren<ShopDataSelection>(true);
}

}  // namespace

AutoplayShopper::AutoplayShopper(host::Engine& engine) : engine_(engine) {
  engine_.Scenes().SceneLoaded.Add(this, &AutoplayShopper::StartLevel);
}

// The scene event was given this object's address, so the handler has to go before the object
// does.
AutoplayShopper::~AutoplayShopper() { engine_.Scenes().SceneLoaded.Remove(this, &AutoplayShopper::StartLevel); }

void AutoplayShopper::StartLevel(host::Scene&, host::LoadSceneMode) {
  wallet_ = engine_.Scenes().FindObjectOfType<PlayerResourcesManager>();
  // Until the first scene loads, step_ keeps its initial Done and Play leaves the finger to the
  // battle.
  step_ = Step::OpenShop;
  bought_ = nullptr;
  pause_ = kPauseSeconds;
  tapping_ = false;
}

bool AutoplayShopper::Play(std::vector<host::ui::PointerInputEvent>& events, AutoplayFinger& finger) {
  // Comes before the Done check because SelectTarget sets Done and still returns a button to tap:
  // that last press needs its lift too.
  if (tapping_) {
    finger.Lift(events);
    tapping_ = false;
    return true;
  }
  if (step_ == Step::Done) return false;
  // Until the shop is opened the battle goes on; a hold in progress ends with its throw first.
  const bool shopping = step_ != Step::OpenShop;
  if (pause_ > 0.0f) {
    // Unscaled, so the pause runs out even while play time is stopped.
    pause_ -= engine_.Time().UnscaledDeltaTime();
    return shopping;
  }
  if (!shopping && finger.IsDown()) return false;
  if (host::ui::RectTransform* target = Target()) {
    finger.Press(events, AutoplayFinger::CentreOf(*target));
    tapping_ = true;
    // Only a press starts a new pause. A step that returns no target is followed by another
    // attempt, or by the next step, on the very next call.
    pause_ = kPauseSeconds;
    return true;
  }
  // Reads step_ again instead of using the earlier flag, since Target may have changed it. When
  // nothing is affordable the step goes from OpenShop to Done, and the battle gets this same
  // frame; a shop that is still opening stays at ChooseItem and keeps the battle waiting.
  return step_ != Step::Done && step_ != Step::OpenShop;
}

// Each step that finds its target moves on; one that cannot ends the shopping.
host::ui::RectTransform* AutoplayShopper::Target() {
  switch (step_) {
    case Step::OpenShop:
      return OpenShopTarget();
    case Step::ChooseItem:
      return ChooseItemTarget();
    case Step::Buy:
      return BuyTarget();
    case Step::Close:
      return CloseTarget();
    case Step::Select:
      return SelectTarget();
    case Step::Done:
      break;
  }
  return nullptr;
}

host::ui::RectTransform* AutoplayShopper::OpenShopTarget() {
  const GameScreenLogic* screen = OnCurrentWindow<GameScreenLogic>();
  if (screen == nullptr) return nullptr;  // not in a battle yet
  // Done is set ahead of the checks, so each early return below ends the shopping for this level.
  // Only an affordable item replaces it with ChooseItem.
  step_ = Step::Done;
  const ShopDataSelection* shop = ShopOpenedBy(*screen);
  if (shop == nullptr || !shop->buyer) return nullptr;
  const int coins = shop->buyer->CurrentWalletCount();
  // The cost may equal the purse: with 50 coins, items at 80 and 50 make the trip worthwhile,
  // while items at 80 and 60 do not.
  const bool affordable =
      std::any_of(shop->data.begin(), shop->data.end(),
                  [coins](const ProjectileResourceData* item) { return item != nullptr && item->cost <= coins; });
  if (!affordable) return nullptr;
  step_ = Step::ChooseItem;
  return RectOf(screen->ShopButton());
}

host::ui::RectTransform* AutoplayShopper::ChooseItemTarget() {
  const ShopScreenLogic* shop = OnCurrentWindow<ShopScreenLogic>();
  if (shop == nullptr || shop->ShopDataSelection() == nullptr) return nullptr;  // still opening
  for (const host::Ref<ShopItemHolder>& item : shop->ShopDataSelection()->Toggles()) {
    if (item && item->IsActive() && item->Toggle) {
      bought_ = item->Data();
      step_ = Step::Buy;
      return RectOf(item.Get());
    }
  }
  // Nothing to choose: the shop is closed without the Buy step, and since bought_ is still null
  // SelectTarget then ends without a tap.
  step_ = Step::Close;
  return nullptr;
}

host::ui::RectTransform* AutoplayShopper::BuyTarget() {
  const ShopScreenLogic* shop = OnCurrentWindow<ShopScreenLogic>();
  // Moves on before the checks, so a missing shop window or item skips the purchase and does not
  // hold up the trip.
  step_ = Step::Close;
  if (shop == nullptr || bought_ == nullptr) return nullptr;
  engine_.Log().Debug(fmt::format("Autoplay buys one {} for {}.", bought_->NameInternal(), bought_->cost));
  return RectOf(shop->BuyButton());
}

host::ui::RectTransform* AutoplayShopper::CloseTarget() {
  const ShopScreenLogic* shop = OnCurrentWindow<ShopScreenLogic>();
  step_ = Step::Select;
  return shop != nullptr ? RectOf(shop->CloseShopButton()) : nullptr;
}

host::ui::RectTransform* AutoplayShopper::SelectTarget() {
  const GameScreenLogic* screen = OnCurrentWindow<GameScreenLogic>();
  if (screen == nullptr) return nullptr;  // the shop is still closing
  step_ = Step::Done;
  if (bought_ == nullptr || !wallet_) return nullptr;
  std::vector<ProjectileChangeButton*> buttons;
  screen->GameObject().GetComponentsInChildren(buttons);
  for (ProjectileChangeButton* button : buttons) {
    // Asks for a count above zero because bought_ only records what was chosen, not that the
    // purchase went through. A button that is already pressed needs no tap.
    if (button->ProjectileData() == bought_ && button->Count() > 0 && !button->IsPressed()) {
      engine_.Log().Debug(fmt::format("Autoplay selects {}: {} owned.", bought_->NameInternal(),
                                      wallet_->GetValuePers(bought_->NameInternal())));
      return RectOf(button);
    }
  }
  return nullptr;
}

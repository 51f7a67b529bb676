/*
 * Keeps one projectile button in step with the wallet. Init binds it to a resource and subscribes
 * UpdateCount to that resource's persistent amount, so each later purchase or throw that changes
 * the wallet updates the number and visibility. Taps only pass the data and the button to the
 * controller; the pressed look changes through SetSelected and SetUnselected.
 */
#include "game/economy/ProjectileChangeButton.h"

#include <string>

#include "game/player/CurrentProjectileController.h"
#include "host/content/TypeBuilder.h"
#include "host/scene/GameObject.h"

void ProjectileChangeButton::RegisterType(host::content::TypeRegistry& registry) {
  using host::content::Required;
  registry.Component<ProjectileChangeButton>("ProjectileChangeButton")
      .Field("projectileCount", &ProjectileChangeButton::projectileCount, Required())
      .Field("button", &ProjectileChangeButton::button, Required())
      .Field("tween", &ProjectileChangeButton::tween, Required())
      .Field("selection", &ProjectileChangeButton::selection)
      .Field("icon", &ProjectileChangeButton::icon, Required());
}

void ProjectileChangeButton::SetCount(int value) {
  count = value;
  // Raised after the field is stored, so a listener reading Count() gets the new value, but before
  // UpdateCount changes the text or visibility.
  OnCountChanged.Raise(*this);
}

void ProjectileChangeButton::Init(const ProjectileResourceData* data, CurrentProjectileController& selector,
                                  PlayerResourcesManager& wallet) {
  resourcesManager = wallet;
  projectileData = data;
  if (data == nullptr) return;
  button->onClick.Add(this, &ProjectileChangeButton::OnButtonClick);
  ShowSelection(false);
  icon->sprite = data->Icon();
  controller = selector;
  isInited = true;
  wallet.AddCallbackPers(data->NameInternal(), this, &ProjectileChangeButton::UpdateCount);
  // The wallet calls listeners only on a Set, so the amount already held has to be shown by hand.
  UpdateCount(wallet.GetValuePers(data->NameInternal()));
}

void ProjectileChangeButton::OnStart() {
  if (!isInited) DeactivateButton();
}

void ProjectileChangeButton::OnDestroy() {
  if (button) button->onClick.Remove(this, &ProjectileChangeButton::OnButtonClick);
  // The subscription exists only after a full Init; without it projectileData may be null.
  if (isInited && resourcesManager) {
    resourcesManager->RemoveCallbackPers(projectileData->NameInternal(), this, &ProjectileChangeButton::UpdateCount);
  }
}

void ProjectileChangeButton::UpdateCount(int value) {
  SetCount(value);
  // Three cases: 0 hides the button, -1 shows an empty text for unlimited, and 3 shows "3" and
  // brings back a button hidden at 0.
  if (value == 0) {
    DeactivateButton();
  } else if (value < 0) {
    SetInfiniteCount();
  } else {
    if (!GameObject().ActiveSelf()) GameObject().SetActive(true);
    projectileCount->SetText(std::to_string(value));
  }
}

void ProjectileChangeButton::DeactivateButton() { GameObject().SetActive(false); }

void ProjectileChangeButton::OnButtonClick() {
  if (isInited) controller->ChangeData(*projectileData, *this);
}

void ProjectileChangeButton::SetSelected() {
  // A repeated call must not play the tween again; SetUnselected has the matching guard.
  if (isPressed) return;
  tween->Execute(true);
  isPressed = true;
  ShowSelection(true);
}

void ProjectileChangeButton::SetUnselected() {
  if (!isPressed) return;
  tween->Execute(false);
  isPressed = false;
  ShowSelection(false);
}

// The marker is optional.
void ProjectileChangeButton::ShowSelection(bool shown) {
  if (selection) selection->GameObject().SetActive(shown);
}

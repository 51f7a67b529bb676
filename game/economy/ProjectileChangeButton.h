#pragma once

#include "game/economy/PlayerResourcesManager.h"
#include "game/economy/ProjectileResourceData.h"
#include "game/uikit/tween/TweenBase.h"
#include "host/core/Event.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace host::content {
class TypeRegistry;
}

class CurrentProjectileController;

// The battle screen's switch to one projectile kind: shows its icon and how many the player owns
// (no number for an unlimited kind, a negative count), hides while none are owned and hands taps
// to the selection controller.
class ProjectileChangeButton : public host::Component {
 public:
  int Count() const { return count; }
  // Leaves the text as it is.
  void SetCount(int value);
  const ProjectileResourceData* ProjectileData() const { return projectileData; }
  bool IsPressed() const { return isPressed; }
  host::ui::Button* Button() const { return button.Get(); }

  // Without a resource the button stays uninitialised: it ignores taps and hides on first activation.
  void Init(const ProjectileResourceData* data, CurrentProjectileController& selector, PlayerResourcesManager& wallet);
  void SetSelected();
  void SetUnselected();
  void UpdateCount(int value);
  void OnButtonClick();
  void DeactivateButton();
  void SetInfiniteCount() { projectileCount->SetText(""); }

  static void RegisterType(host::content::TypeRegistry& registry);

  host::Event<ProjectileChangeButton&> OnCountChanged;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowSelection(bool shown);

  const ProjectileResourceData* projectileData = nullptr;
  host::Ref<host::ui::Text> projectileCount;
  host::Ref<host::ui::Button> button;
  host::Ref<TweenComponents::TweenBase> tween;
  host::Ref<host::ui::Image> selection;
  host::Ref<host::ui::Image> icon;
  host::Ref<PlayerResourcesManager> resourcesManager;
  host::Ref<CurrentProjectileController> controller;
  bool isInited = false;
  int count = 0;
  bool isPressed = false;
};

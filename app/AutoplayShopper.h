#pragma once

#include <vector>

#include "app/AutoplayFinger.h"
#include "host/Engine.h"
#include "host/core/Ref.h"
#include "host/scene/SceneManager.h"

class PlayerResourcesManager;
class ProjectileResourceData;

namespace host::ui {
class RectTransform;
}

// Spends the autoplay's coins as a player would, once a level with the finger up: from the game
// screen it opens the shop, buys one of the first projectile it can afford, goes back and selects
// that projectile for the next throws. Each tap is a press and, a frame later, a lift, after a
// pause long enough to see what it does.
class AutoplayShopper {
 public:
  explicit AutoplayShopper(host::Engine& engine);
  ~AutoplayShopper();
  AutoplayShopper(const AutoplayShopper&) = delete;
  AutoplayShopper& operator=(const AutoplayShopper&) = delete;

  // True while it uses the finger, so the battle waits.
  bool Play(std::vector<host::ui::PointerInputEvent>& events, AutoplayFinger& finger);

 private:
  enum class Step { OpenShop, ChooseItem, Buy, Close, Select, Done };

  void StartLevel(host::Scene& scene, host::LoadSceneMode mode);
  // The step's tap target, or none when the step has nothing to tap (it moves on by itself).
  host::ui::RectTransform* Target();
  host::ui::RectTransform* OpenShopTarget();
  host::ui::RectTransform* ChooseItemTarget();
  host::ui::RectTransform* BuyTarget();
  host::ui::RectTransform* CloseTarget();
  host::ui::RectTransform* SelectTarget();

  host::Engine& engine_;
  host::Ref<PlayerResourcesManager> wallet_;
  const ProjectileResourceData* bought_ = nullptr;
  Step step_ = Step::Done;
  float pause_ = 0.0f;
  bool tapping_ = false;
};

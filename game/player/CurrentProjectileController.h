#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/economy/PlayerResourcesManager.h"
#include "game/economy/ProjectileChangeButton.h"
#include "game/economy/ProjectileResourceData.h"
#include "game/player/PlayerEntity.h"
#include "game/player/PlayerShooter.h"
#include "game/player/ProjectilePoolData.h"
#include "host/content/Template.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/scene/Transform.h"

namespace host {
class DiContainer;
}
namespace host::content {
class TypeRegistry;
}

// The battle screen's choice of projectile kind: one switch button per projectile resource, and
// one projectile of the selected limited kind spent from the wallet per completed throw. The
// shooter goes back to the unlimited default kind when the selected kind runs out or its button is
// tapped again; a kind with a negative count is unlimited and never spent.
class CurrentProjectileController : public host::Component {
 public:
  void InjectPlayer(PlayerEntity& player);
  void SpawnButtons();
  void ChangeData(const ProjectileResourceData& resource, ProjectileChangeButton& button);
  void SpendAmmo();
  void SelectDefaultAmmo();

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override { SpawnButtons(); }
  void OnDestroy() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  // Nothing to spend: the default kind or an unlimited one.
  void ClearSpending();

  std::vector<const ProjectileResourceData*> data;
  host::Ref<host::Transform> contentContainer;
  const host::Template* buttonPrefab = nullptr;
  const ProjectilePoolData* defaultData = nullptr;
  std::vector<host::Ref<ProjectileChangeButton>> _buttons;
  host::Ref<PlayerShooter> shooter;
  host::Ref<ProjectileChangeButton> lastButton;
  // The kind being spent and how many of it remain; no resource has an empty name.
  std::pair<std::string, int> cachedChangeData{"", 0};
  host::Ref<PlayerResourcesManager> resourcesManager;
  // The scene's, which outlives the spawning on creation.
  host::DiContainer* container_ = nullptr;
};

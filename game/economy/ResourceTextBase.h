#pragma once

#include "game/economy/InGameResourceData.h"
#include "game/economy/PlayerResourcesManager.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"
#include "host/ui/Text.h"

namespace host::content {
class TypeRegistry;
}

// A text that shows one resource's amount from one of the wallet's two sets and follows its
// changes while enabled.
class ResourceTextBase : public host::Component {
 public:
  virtual void SetValue(int value) = 0;

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  enum class Amounts { Temporary, Persistent };
  explicit ResourceTextBase(Amounts shown) : shown_(shown) {}

  void OnInject(host::DiContainer& container) override;
  void OnEnable() override;
  void OnDisable() override;
  bool TakesFrameSteps() const override { return false; }

  host::Ref<PlayerResourcesManager> resourcesManager;
  const InGameResourceData* resource = nullptr;
  host::Ref<host::ui::Text> textfield;

 private:
  const Amounts shown_;
};

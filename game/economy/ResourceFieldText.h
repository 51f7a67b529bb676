#pragma once

#include "game/economy/ResourceTextBase.h"

// Shows a persistent amount in decimal digits.
class ResourceFieldText : public ResourceTextBase {
 public:
  ResourceFieldText() : ResourceTextBase(Amounts::Persistent) {}
  void SetValue(int value) override;

  static void RegisterType(host::content::TypeRegistry& registry);
};

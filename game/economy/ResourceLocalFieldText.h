#pragma once

#include <string>

#include "game/economy/ResourceTextBase.h"

// Shows what the current level earned: the temporary amount, a space, then an ending tag.
class ResourceLocalFieldText : public ResourceTextBase {
 public:
  ResourceLocalFieldText() : ResourceTextBase(Amounts::Temporary) {}
  void SetValue(int value) override;

  static void RegisterType(host::content::TypeRegistry& registry);

  // Before the digits, as "+" makes an amount read as won.
  std::string additionalStartingTag;
  std::string additionalEndingTag = "<sprite=0>";
};

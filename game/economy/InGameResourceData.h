#pragma once

#include <string>
#include <utility>

#include "host/content/Asset.h"
#include "host/ui/Sprite.h"

namespace host::content {
class TypeRegistry;
}

// A resource the player can hold; its internal name is its key in the wallet and in the save.
class InGameResourceData : public host::Asset {
 public:
  const std::string& NameInternal() const { return _nameInternal; }
  void SetNameInternal(std::string value) { _nameInternal = std::move(value); }
  const std::string& NameReadable() const { return _nameReadable; }
  void SetNameReadable(std::string value) { _nameReadable = std::move(value); }
  const host::ui::Sprite* Icon() const { return _icon; }
  void SetIcon(const host::ui::Sprite* value) { _icon = value; }

  static void RegisterType(host::content::TypeRegistry& registry);

 private:
  // Files name the icon by its sprite library name.
  std::string IconName() const { return _icon != nullptr ? _icon->name : std::string(); }
  void SetIconName(std::string name);

  std::string _nameInternal;
  std::string _nameReadable;
  const host::ui::Sprite* _icon = nullptr;
};

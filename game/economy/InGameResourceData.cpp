/*
 * Makes resource assets loadable from content, turning the icon's name in a file into a sprite
 * pointer.
 */
#include "game/economy/InGameResourceData.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/ui/SpriteLibrary.h"

void InGameResourceData::SetIconName(std::string name) {
  // An empty name clears the icon without asking the library, mirroring IconName, which gives an
  // empty string for no icon.
  _icon = name.empty() ? nullptr : host::Engine::Current().Service<host::ui::SpriteLibrary>().Get(name);
}

void InGameResourceData::RegisterType(host::content::TypeRegistry& registry) {
  registry.Asset<InGameResourceData>("InGameResourceData")
      .Field("_nameInternal", &InGameResourceData::_nameInternal)
      .Field("_nameReadable", &InGameResourceData::_nameReadable)
      .Property("_icon", &InGameResourceData::IconName, &InGameResourceData::SetIconName);
}

/*
 * Writes the amount as plain digits, so -1 shows as "-1"; subscribing and content fields come from
 * ResourceTextBase.
 */
#include "game/economy/ResourceFieldText.h"

#include <string>

#include "host/content/TypeBuilder.h"

void ResourceFieldText::SetValue(int value) { textfield->SetText(std::to_string(value)); }

void ResourceFieldText::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ResourceFieldText>("ResourceFieldText").Base<ResourceTextBase>();
}

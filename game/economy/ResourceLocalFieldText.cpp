#include "game/economy/ResourceLocalFieldText.h"

#include "host/content/TypeBuilder.h"

void ResourceLocalFieldText::SetValue(int value) {
  textfield->SetText(std::to_string(value) + " " + additionalEndingTag);
}

void ResourceLocalFieldText::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ResourceLocalFieldText>("ResourceLocalFieldText")
      .Base<ResourceTextBase>()
      .Field("additionalEndingTag", &ResourceLocalFieldText::additionalEndingTag);
}

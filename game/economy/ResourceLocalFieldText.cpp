/*
 * Formats a temporary amount between two tags set in content.
 */
#include "game/economy/ResourceLocalFieldText.h"

#include "host/content/TypeBuilder.h"

void ResourceLocalFieldText::SetValue(int value) {
  // With a starting tag of "+" and the default ending tag, 5 becomes "+5 <sprite=0>".
  textfield->SetText(additionalStartingTag + std::to_string(value) + " " + additionalEndingTag);
}

void ResourceLocalFieldText::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ResourceLocalFieldText>("ResourceLocalFieldText")
      .Base<ResourceTextBase>()
      .Field("additionalStartingTag", &ResourceLocalFieldText::additionalStartingTag)
      .Field("additionalEndingTag", &ResourceLocalFieldText::additionalEndingTag);
}

#include "host/graphics/WorldText.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/core/EnabledComponents.h"

namespace host {

void WorldText::OnEnable() { Engine().Service<EnabledComponents<WorldText>>().Add(*this); }

void WorldText::OnDisable() { Engine().Service<EnabledComponents<WorldText>>().Remove(*this); }

void WorldText::RegisterType(content::TypeRegistry& registry) {
  registry.Component<WorldText>("host::WorldText")
      .Property("text", &WorldText::GetText, &WorldText::SetText)
      .Field("fontSize", &WorldText::fontSize)
      .Field("color", &WorldText::color);
}

}  // namespace host

#include "host/graphics/WorldText.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/core/EnabledComponents.h"

namespace host {

// Pooled ones are built with the level and enabled when taken: the list makes room for them now.
void WorldText::OnInject(DiContainer& /*container*/) { Engine().Service<EnabledComponents<WorldText>>().Expect(); }

void WorldText::OnDestroy() { Engine().Service<EnabledComponents<WorldText>>().Unexpect(); }

void WorldText::OnEnable() { Engine().Service<EnabledComponents<WorldText>>().Add(*this); }

void WorldText::OnDisable() { Engine().Service<EnabledComponents<WorldText>>().Remove(*this); }

void WorldText::RegisterType(content::TypeRegistry& registry) {
  registry.Component<WorldText>("host::WorldText")
      .Property("text", &WorldText::GetText, &WorldText::SetText)
      .Field("fontSize", &WorldText::fontSize)
      .Field("color", &WorldText::color);
}

}  // namespace host

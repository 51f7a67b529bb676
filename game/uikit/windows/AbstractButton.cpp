/*
 * Finds the UI button on its own object once at creation and passes its clicks to the subclass's
 * OnButtonClick, listening from enabling until disabling.
 */
#include "game/uikit/windows/AbstractButton.h"

#include <fmt/format.h>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"

namespace Quillworks::UserInterfaceManager {

void AbstractButton::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<AbstractButton>("Quillworks::UserInterfaceManager::AbstractButton");
}

void AbstractButton::OnCreate() {
  btn = GetComponent<host::ui::Button>();
  if (!btn) Engine().Log().Error(fmt::format("The button behaviour on '{}' needs a button on its object", Name()));
}

void AbstractButton::OnEnable() {
  if (btn) btn->onClick.Add(this, &AbstractButton::OnButtonClick);
}

// Pairs with the Add in OnEnable, so a disabled behaviour gets no clicks.
void AbstractButton::OnDisable() {
  if (btn) btn->onClick.Remove(this, &AbstractButton::OnButtonClick);
}

}  // namespace Quillworks::UserInterfaceManager

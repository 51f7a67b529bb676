/*
 * Registers the menu button and resolves the menus it reports to. Its action must be set in
 * content, despite the default in code.
 */
#include "game/flow/menus/MenuButton.h"

#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void MenuButton::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<MenuButton>("MenuButton")
      .Base<Quillworks::UserInterfaceManager::AbstractButton>()
      .Field("action", &MenuButton::action, host::content::Required());
}

void MenuButton::OnInject(host::DiContainer& container) { menus = container.Resolve<GameMenus>(); }

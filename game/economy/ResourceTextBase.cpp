/*
 * Connects a text to one resource in the wallet for as long as it is enabled. OnInject fetches the
 * wallet, OnEnable subscribes SetValue and shows the current amount, and OnDisable removes the
 * same listener from the same set.
 */
#include "game/economy/ResourceTextBase.h"

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

void ResourceTextBase::OnInject(host::DiContainer& container) {
  resourcesManager = container.Resolve<PlayerResourcesManager>();
}

void ResourceTextBase::OnEnable() {
  if (resource == nullptr) {
    Engine().Log().Error("The resource text on '" + GameObject().Name() + "' has no resource.");
    return;
  }
  const std::string& resName = resource->NameInternal();
  if (shown_ == Amounts::Temporary) {
    resourcesManager->AddCallbackTemp(resName, this, &ResourceTextBase::SetValue);
    // Listeners hear only later changes, so the present amount is pushed once here.
    SetValue(resourcesManager->GetValueTemp(resName));
  } else {
    resourcesManager->AddCallbackPers(resName, this, &ResourceTextBase::SetValue);
    SetValue(resourcesManager->GetValuePers(resName));
  }
}

void ResourceTextBase::OnDisable() {
  // Without a resource OnEnable subscribed nothing, so there is nothing to remove.
  if (resource == nullptr || !resourcesManager) return;
  const std::string& resName = resource->NameInternal();
  if (shown_ == Amounts::Temporary) {
    // A level load may have dropped the temporary listener lists already; the removal then does
    // nothing.
    resourcesManager->RemoveCallbackTemp(resName, this, &ResourceTextBase::SetValue);
  } else {
    resourcesManager->RemoveCallbackPers(resName, this, &ResourceTextBase::SetValue);
  }
}

void ResourceTextBase::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<ResourceTextBase>("ResourceTextBase")
      .Field("resource", &ResourceTextBase::resource)
      .Field("textfield", &ResourceTextBase::textfield);
}

#pragma once

#include <string>
#include <utility>

#include "game/economy/ResourceContainer.h"
#include "game/flow/services/ILevelLoadNotices.h"
#include "host/core/Ref.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// The wallet: persistent amounts that mirror the save, and temporary amounts of what the current
// level earned, dropped with their listeners whenever a level load begins. Persistent changes and
// persistent listeners need a non-empty name (ArgumentException naming "resName"); additions wrap
// around on overflow.
class PlayerResourcesManager : public host::Component {
 public:
  int GetValueTemp(const std::string& resName) const { return temporaryRes[resName]; }
  int GetValuePers(const std::string& resName) const { return persistentRes[resName]; }
  void SetValueTemp(const std::string& resName, int value) { temporaryRes.Set(resName, value); }
  // Writes the save at once.
  void SetValuePers(const std::string& resName, int value);
  void AddValueTemp(const std::string& resName, int value);
  void AddValuePers(const std::string& resName, int value);
  void AddValueBoth(const std::string& resName, int value);

  // A listener is an owner and its method, or a key and a function (host::Event's Add and Remove).
  template <class... Listener>
  void AddCallbackTemp(const std::string& resName, Listener&&... listener) {
    temporaryRes.ListenersOf(resName).Add(std::forward<Listener>(listener)...);
  }
  template <class... Listener>
  void AddCallbackPers(const std::string& resName, Listener&&... listener) {
    RequireName(resName);
    persistentRes.ListenersOf(resName).Add(std::forward<Listener>(listener)...);
  }
  template <class... Listener>
  void RemoveCallbackTemp(const std::string& resName, Listener&&... listener) {
    if (auto* listeners = temporaryRes.FindListeners(resName)) listeners->Remove(std::forward<Listener>(listener)...);
  }
  template <class... Listener>
  void RemoveCallbackPers(const std::string& resName, Listener&&... listener) {
    if (auto* listeners = persistentRes.FindListeners(resName)) listeners->Remove(std::forward<Listener>(listener)...);
  }

  void ClearTemporaryResources() { temporaryRes.Clear(); }
  // Every persistent amount back to what the wallet starts with before any save (0 for the rest),
  // its listeners told; the save is the caller's to reset.
  void ForgetPersistentAmounts();

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  static void RequireName(const std::string& resName);

  ResourceContainer<int> temporaryRes;
  ResourceContainer<int> persistentRes;
  host::SerializableDictionary<std::string, int> startingAmounts_;
  host::Ref<ILevelLoadNotices> levelManager;
};

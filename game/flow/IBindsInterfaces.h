#pragma once

namespace host {
class Component;
class DiContainer;
}  // namespace host

// A service that is also reached through interfaces it implements: whichever installer binds the
// service binds those interfaces to it in the same container.
class IBindsInterfaces {
 public:
  virtual void BindInterfaces(host::DiContainer& container) = 0;

 protected:
  ~IBindsInterfaces() = default;
};

// The installers' last step for a service they bound: its interfaces, then its queued injection.
void BindInterfacesAndQueue(host::DiContainer& container, host::Component& service);

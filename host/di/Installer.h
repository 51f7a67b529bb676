#pragma once

namespace host {

class DiContainer;

// A component that binds services when its scene's context starts, before anything of the
// scene is injected.
class Installer {
 public:
  virtual void InstallBindings(DiContainer& container) = 0;

 protected:
  ~Installer() = default;
};

}  // namespace host

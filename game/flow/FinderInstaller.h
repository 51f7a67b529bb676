#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/di/Installer.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeInfo;
class TypeRegistry;
}  // namespace host::content

// Binds components found by class name in any loaded scene (objects kept across loads and
// inactive objects included), each as the single instance of the named type (and of the
// interfaces it binds itself to), and queues each for injection. Names that resolve to no type,
// or to a type without an instance, are skipped without a message.
class FinderInstaller : public host::Component, public host::Installer {
 public:
  void InstallBindings(host::DiContainer& container) override;
  // The registered type of a full name with its namespace, or none.
  const host::content::TypeInfo* TypeByName(std::string_view typeName) const;

  static void RegisterType(host::content::TypeRegistry& registry);

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  std::vector<std::string> classNames;
};

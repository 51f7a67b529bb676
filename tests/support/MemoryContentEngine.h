#pragma once

#include <memory>
#include <string>

#include "host/content/AssetDatabase.h"
#include "host/content/FileSource.h"
#include "host/content/Template.h"
#include "host/content/TypeRegistry.h"
#include "host/di/ProjectContext.h"
#include "support/TestEngine.h"

namespace test {

// A fresh engine whose content files are held in memory, with the application-wide container
// running.
struct MemoryContentEngine : TestEngine {
  MemoryContentEngine() {
    auto source = std::make_unique<host::content::MemorySource>();
    files = source.get();
    Assets().SetSource(std::move(source));
    engine.Service<host::ProjectContext>();
  }

  host::content::TypeRegistry& Types() { return engine.Service<host::content::TypeRegistry>(); }
  host::content::AssetDatabase& Assets() { return engine.Service<host::content::AssetDatabase>(); }
  host::DiContainer& AppContainer() { return engine.Service<host::ProjectContext>().Container(); }

  // A content file by its content path ("templates/Ball" is templates/Ball.json).
  void AddFile(const std::string& path, std::string text) { files->Set(path + ".json", std::move(text)); }
  template <class T>
  const T& Load(const std::string& path) {
    return Assets().Load<T>(path);
  }
  // A pool kind whose template is gone, for the guards behind the loader: content can no longer
  // say so, so a kind of `type` is loaded with a template and emptied here.
  template <class Kind>
  const Kind& KindWithoutTemplate(const std::string& path, const std::string& type) {
    AddFile("templates/Emptied", R"({"template": {"name": "Emptied"}})");
    AddFile(path, R"({"$type": ")" + type + R"(", "prefab": "templates/Emptied"})");
    auto& kind = const_cast<Kind&>(Load<Kind>(path));
    kind.prefab = nullptr;
    return kind;
  }

  host::content::MemorySource* files = nullptr;
};

}  // namespace test

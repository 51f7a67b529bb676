#pragma once

#include <memory>
#include <string>

#include "game/flow/GameTypes.h"
#include "host/content/AssetDatabase.h"
#include "host/content/FileSource.h"
#include "host/content/Template.h"
#include "host/content/TypeRegistry.h"
#include "host/di/ProjectContext.h"
#include "support/TestEngine.h"

namespace test {

// A fresh engine with every host and game type registered, content files held in memory, and
// the application-wide container running.
struct GameEngine : TestEngine {
  GameEngine() {
    RegisterGameTypes(Types());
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

  host::content::MemorySource* files = nullptr;
};

}  // namespace test

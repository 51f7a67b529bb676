#pragma once

#include <string>

#include "ContentTestTypes.h"
#include "host/content/AssetDatabase.h"
#include "host/content/FileSource.h"
#include "host/content/SceneFiles.h"
#include "host/content/TypeRegistry.h"
#include "host/di/ProjectContext.h"
#include "support/TestEngine.h"

namespace test {

// A fresh engine whose content comes from files held in memory (or a folder of tests/data),
// with the test types registered and scene contexts running.
struct ContentEngine : TestEngine {
  ContentEngine() {
    RegisterTestTypes(Types());
    auto source = std::make_unique<host::content::MemorySource>();
    files = source.get();
    Assets().SetSource(std::move(source));
    engine.Service<host::ProjectContext>();
  }

  host::content::TypeRegistry& Types() { return engine.Service<host::content::TypeRegistry>(); }
  host::content::AssetDatabase& Assets() { return engine.Service<host::content::AssetDatabase>(); }
  host::DiContainer& AppContainer() { return engine.Service<host::ProjectContext>().Container(); }
  std::vector<std::string>& Journal() { return engine.Service<HookJournal>().entries; }

  // A content file by its content path ("scenes/Level" is scenes/Level.json).
  void AddFile(const std::string& path, std::string text) { files->Set(path + ".json", std::move(text)); }
  void UseTestDataFolder() {
    Assets().SetSource(std::make_unique<host::content::FolderSource>(LANETHROW_TEST_DATA_DIR "/content"));
    files = nullptr;
  }
  // Registers the scene files and loads one, carried out at the end of the next frame.
  void LoadScene(const std::string& path) {
    host::content::RegisterSceneFiles(engine);
    engine.Scenes().LoadSceneAsync(path);
    engine.Tick();
  }
  // The first object of this name in the loaded scenes, inactive ones included.
  host::GameObject* Find(const std::string& name) {
    std::vector<host::Transform*> all;
    engine.Scenes().FindObjectsOfType(all, true);
    for (host::Transform* transform : all) {
      if (transform->GameObject().Name() == name) return &transform->GameObject();
    }
    return nullptr;
  }

  host::content::MemorySource* files = nullptr;
};

}  // namespace test

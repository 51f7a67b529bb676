#pragma once

#include <string>

#include "ContentTestTypes.h"
#include "host/content/AssetDatabase.h"
#include "host/content/FileSource.h"
#include "host/content/SceneFiles.h"
#include "host/content/TypeRegistry.h"
#include "host/di/ProjectContext.h"
#include "support/MemoryContentEngine.h"

namespace test {

// A fresh engine whose content comes from files held in memory (or a folder of tests/data),
// with the test types registered.
struct ContentEngine : MemoryContentEngine {
  ContentEngine() { RegisterTestTypes(Types()); }

  std::vector<std::string>& Journal() { return engine.Service<HookJournal>().entries; }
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
};

}  // namespace test

#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/Engine.h"
#include "host/platform/PersistentData.h"
#include "host/scene/Transform.h"

namespace test {

// A folder of its own under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lanethrow-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A fresh engine per test, quiet on the console, with every log line captured and a persistent
// data folder of its own.
struct TestEngine {
  TestEngine() : engine(Options()), log(engine.Log()) {
    // Expected errors are asserted on through the capture; the console stays quiet.
    engine.Log().RemoveSink(engine.Console());
    engine.Service<host::PersistentData>().SetPath(dataFolder.Path());
  }

  static host::EngineOptions Options() {
    host::EngineOptions options;
    options.fixedDeltaTime = 0.1f;
    options.consoleLogLevel = host::LogLevel::Error;
    return options;
  }

  TemporaryFolder dataFolder;
  host::Engine engine;
  host::LogCapture log;
};

// Runs a callback from its frame update, to act in the middle of a frame.
class Trigger : public host::Component {
 public:
  std::function<void()> onUpdate;

 protected:
  void OnUpdate() override {
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
};

// Writes every lifecycle hook it receives to a shared journal as "name:Hook".
class Recorder : public host::Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string label, bool recordFrames = true)
      : journal_(journal), label_(std::move(label)), recordFrames_(recordFrames) {}

 protected:
  void OnCreate() override { Note("Create"); }
  void OnEnable() override { Note("Enable"); }
  void OnStart() override { Note("Start"); }
  void OnUpdate() override {
    if (recordFrames_) Note("Update");
  }
  void OnLateUpdate() override {
    if (recordFrames_) Note("LateUpdate");
  }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }

  void Note(const char* hook) { journal_.push_back(label_ + ":" + hook); }

 private:
  std::vector<std::string>& journal_;
  std::string label_;
  bool recordFrames_;
};

}  // namespace test

#pragma once

#include <string>
#include <vector>

#include "host/Engine.h"
#include "host/scene/Transform.h"

namespace test {

// A fresh engine per test, quiet on the console, with every log line captured.
struct TestEngine {
  TestEngine() : engine(Options()), log(engine.Log()) {}

  static host::EngineOptions Options() {
    host::EngineOptions options;
    options.fixedDeltaTime = 0.1f;
    options.consoleLogLevel = host::LogLevel::Error;
    return options;
  }

  host::Engine engine;
  host::LogCapture log;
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

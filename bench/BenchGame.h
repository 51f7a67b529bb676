#pragma once

#include <memory>

#include "ScratchFolder.h"
#include "game/GameTypes.h"
#include "game/flow/services/CameraController.h"
#include "game/persistence/JsonSaver.h"
#include "game/persistence/SaveData.h"
#include "game/persistence/StrongboxSettings.h"
#include "host/Engine.h"
#include "host/content/AssetDatabase.h"
#include "host/content/FileSource.h"
#include "host/content/ProjectStart.h"
#include "host/content/TypeRegistry.h"
#include "host/platform/PersistentData.h"
#include "host/ui/PointerInput.h"

namespace bench {

// A quiet engine with the game's types, saving into a scratch folder, that starts the project of
// `content` and runs until its start scene has loaded the first level. It plays as a player who
// has been through the shipped tutorials, whose steps would keep the battle waiting.
class BenchGame {
 public:
  explicit BenchGame(std::unique_ptr<host::content::FileSource> content) : engine(Options()) {
    WriteReturningPlayerSave();
    engine.Service<host::PersistentData>().SetPath(data.Path());
    RegisterGameTypes(engine.Service<host::content::TypeRegistry>());
    engine.Service<host::content::AssetDatabase>().SetSource(std::move(content));
    host::content::StartProject(engine);
    engine.RunFrames(5);
  }

  // One frame of a finger that presses over a spot of the player's lane, drags along it for a second
  // and lifts: the unit follows, charges and throws every second.
  void FingerFrame() {
    auto& finger = engine.Service<host::ui::PointerInput>();
    const int phase = frameIndex_++ % 60;
    const host::Vector2 point = ScreenOver(static_cast<float>(frameIndex_ % 7) - 3.0f);
    if (phase == 0) {
      finger.QueuePointerDown(0, point);
    } else if (phase == 59) {
      finger.QueuePointerUp(0, point);
    } else {
      finger.QueuePointerMove(0, point);
    }
    engine.Tick();
  }

  const ScratchFolder data;
  host::Engine engine;

 private:
  void WriteReturningPlayerSave() const {
    using namespace Tallowick::Strongbox;
    SaveData save;
    save.Tutorial.completed = {"battle", "shop"};
    JsonSaver::SetEncryptionKey(StrongboxSettings::kDefaultEncryptionKey);
    JsonSaver::SaveToJson(&save, data.Path() / "Prog", "SData");
  }
  static host::EngineOptions Options() {
    host::EngineOptions options;
    options.consoleLogLevel = host::LogLevel::Error;
    return options;
  }
  static host::Vector2 ScreenOver(float x) {
    const host::Vector3 point = CameraController::MainCamera()->WorldToScreenPoint({x, 0, 0});
    return {point.x, point.y};
  }

  int frameIndex_ = 0;
};

}  // namespace bench

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "host/core/Event.h"
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"
#include "host/schedule/DelayedCalls.h"
#include "host/schedule/RoutineScheduler.h"

namespace host {

// Points in a frame where host subsystems (input, physics, tweens, rendering) take their turn.
enum class FrameStage { PointerEvents, Contacts, Tweens, Render, Count };

struct EngineOptions {
  float fixedDeltaTime = 1.0f / 60.0f;
  std::uint64_t seed = 0;
  LogLevel consoleLogLevel = LogLevel::Info;
};

// One run of the host: owns the clock, log, random generator, scenes, routines and services.
// Tick runs one frame: pointer events, OnStart of new components, contacts, OnUpdate, due routines
// and delayed calls, tweens, OnLateUpdate, rendering, end-of-frame routines, deferred
// destruction, scene loads.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  host::Time& Time() { return time_; }
  host::Log& Log() { return log_; }
  ConsoleLogSink& Console() { return console_; }
  host::Random& Random() { return random_; }
  SceneManager& Scenes() { return scenes_; }
  // The components of the loaded scenes, pooled ones waiting inactive included, as counted at the
  // last load: services that make room at a load take it from here instead of counting again.
  std::size_t LoadedComponentCount() const { return loadedComponents_; }
  RoutineScheduler& Routines() { return routines_; }
  DelayedCalls& Delayed() { return delayed_; }
  const EngineOptions& Options() const { return options_; }

  void Tick(float realSeconds);
  // One frame of the fixed frame time.
  void Tick() { Tick(options_.fixedDeltaTime); }
  void RunFrames(int count);
  bool InFrame() const { return inFrame_; }

  // Destroys a scene object (with its children) or a component at the end of the frame; it reads
  // as destroyed at once.
  void Destroy(Object& object);

  // The callbacks of a frame stage, in order of subscription.
  Event<>& Stage(FrameStage stage) { return stages_[static_cast<std::size_t>(stage)]; }

  // The one service of this type for this engine, made on first use from the engine.
  template <class T>
  T& Service() {
    for (auto& [type, service] : services_) {
      if (type == typeid(T)) return static_cast<ServiceHolder<T>&>(*service).value;
    }
    auto holder = std::make_unique<ServiceHolder<T>>(*this);
    T& value = holder->value;
    services_.emplace_back(typeid(T), std::move(holder));
    return value;
  }

  int NextInstanceId() { return ++lastInstanceId_; }

  // The engine of the running program, for static facades: the latest one constructed that is
  // still alive. Throws std::logic_error when there is none.
  static Engine& Current();

 private:
  friend class Component;

  struct ServiceBase {
    virtual ~ServiceBase() = default;
  };
  template <class T>
  struct ServiceHolder final : ServiceBase {
    explicit ServiceHolder(Engine& engine) : value(engine) {}
    T value;
  };
  struct PendingDestroy {
    Object* object;
    std::shared_ptr<detail::Lifetime> lifetime;
  };

  void AddToFrameSteps(Component& component);
  void RemoveFromFrameSteps(Component& component);
  void QueueStart(Component& component);
  void ForgetStart(Component& component);
  void RunStarts();
  void RunUpdates(bool late);
  void CompactFrameSteps();
  void ProcessDestroyQueue();
  void MakeRoomForLoadedScenes(Scene& loaded, LoadSceneMode mode);

  EngineOptions options_;
  host::Log log_;
  ConsoleLogSink console_;
  host::Time time_;
  host::Random random_;
  RoutineScheduler routines_;
  DelayedCalls delayed_;
  std::array<Event<>, static_cast<std::size_t>(FrameStage::Count)> stages_;
  std::vector<Component*> frameSteps_;
  bool frameStepsHaveGaps_ = false;
  std::vector<Component*> pendingStarts_;
  std::size_t loadedComponents_ = 0;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<std::pair<std::type_index, std::unique_ptr<ServiceBase>>> services_;
  int lastInstanceId_ = 0;
  bool inFrame_ = false;
  Engine* previousCurrent_ = nullptr;
  SceneManager scenes_;  // last: its scenes are unloaded while everything above still exists
};

// Destroys a scene object or component of whichever engine it belongs to.
void Destroy(Object& object);

}  // namespace host

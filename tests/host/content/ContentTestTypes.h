#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/camera/Camera.h"
#include "host/content/Asset.h"
#include "host/content/Template.h"
#include "host/core/Ref.h"
#include "host/core/SerializableDictionary.h"
#include "host/di/Installer.h"
#include "host/math/Color.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"
#include "host/scene/Transform.h"

namespace host {
class Engine;
namespace content {
class TypeRegistry;
}
}  // namespace host

// Types that the content tests register, one of each kind of field.
namespace test {

enum class Mode { Idle, Patrol, Chase };

struct Reward {
  float multiplier = 0.25f;
  int coins = 0;
};

struct Effect {
  virtual ~Effect() = default;
  virtual float Strength() const = 0;
};
struct Damage final : Effect {
  float damage = 0.0f;
  float Strength() const override { return damage; }
};
struct Stun final : Effect {
  float duration = 2.0f;
  float Strength() const override { return duration; }
};

class Item final : public host::Asset {
 public:
  std::string title;
};

class LevelInfo final : public host::Asset {
 public:
  std::string title;
  const LevelInfo* next = nullptr;
  const host::Template* enemy = nullptr;
  Reward reward;
  std::vector<std::unique_ptr<Effect>> effects;
  host::SerializableDictionary<const Item*, int> prices;
  Mode mode = Mode::Idle;
};

class Mover : public host::Component {
 public:
  float speed = 1.0f;
  int lives = 3;
  std::string label;
  bool visible = true;
  host::Vector3 offset;
  host::Color tint = host::Color::White();
  Mode mode = Mode::Idle;
  host::Ref<host::Transform> target;
  host::Ref<host::GameObject> body;
  host::Ref<Mover> partner;
  std::vector<host::Vector3> waypoints;
  const LevelInfo* level = nullptr;
  host::Ref<host::Camera> eye;  // defaults to the camera of its own object
};

class Chaser final : public Mover {
 public:
  float rage = 0.0f;
};

// Fields the game cannot do without, and a bounded count.
struct Gate {
  std::string scene;  // a required scene path
};

class Stage final : public host::Asset {
 public:
  Gate gate;                       // required
  std::string backdrop;            // a template path, or empty
  std::vector<const Item*> items;  // at least one, none null
  int waves = 1;                   // at most 1000
};

class Anchor final : public host::Component {
 public:
  host::Ref<host::GameObject> target;  // required
  const Stage* stage = nullptr;
  int weight = 0;
};

// The engine's journal of hooks, written by probes as "label:Hook".
struct HookJournal {
  explicit HookJournal(host::Engine& /*engine*/) {}
  std::vector<std::string> entries;
};

// A service that probes resolve when injected.
class Service final : public host::Component {
 protected:
  bool TakesFrameSteps() const override { return false; }
};

// Writes its injection and creation to the journal and keeps what it was injected with and the
// Service it could resolve then.
class HookProbe final : public host::Component {
 public:
  std::string label;
  host::DiContainer* container = nullptr;
  host::Ref<Service> service;
  int injections = 0;

 protected:
  void OnInject(host::DiContainer& from) override;
  void OnCreate() override { Note("Create"); }
  bool TakesFrameSteps() const override { return false; }

 private:
  void Note(const char* hook);
};

// Binds the Service on its own object, as a scene's installer would.
class ServiceInstaller final : public host::Component, public host::Installer {
 public:
  void InstallBindings(host::DiContainer& container) override;

 protected:
  bool TakesFrameSteps() const override { return false; }
};

void RegisterTestTypes(host::content::TypeRegistry& registry);

}  // namespace test

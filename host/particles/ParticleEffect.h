#pragma once

#include <span>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector3.h"
#include "host/scene/Component.h"

namespace host {

namespace content {
class TypeRegistry;
}

struct Particle {
  // In world space, or relative to the effect's position when the effect is not in world space.
  Vector3 position;
  Vector3 velocity;
  float size = 0.0f;
  Color color;
  float age = 0.0f;
  float lifetime = 0.0f;
};

// A particle effect. While it plays it emits `emissionRate` particles a second and `burstCount` at once at the
// start of each cycle of `duration` seconds, cycle after cycle when looping. A particle starts inside a sphere of
// `shapeRadius` and flies outwards in a random direction at `startSpeed`, pulled down by `gravity`, its colour
// going from `startColor` to `endColor` over its lifetime. Stopping ends the emission; particles already out live
// their time. It runs on scaled time, in a pool of `maxParticles` (a particle beyond it is not emitted), and draws
// from the engine's random generator. It plays when enabled if `playOnAwake` is set; disabling it clears it.
class ParticleEffect final : public Component {
 public:
  float duration = 1.0f;
  bool looping = true;
  bool playOnAwake = true;
  float emissionRate = 10.0f;
  int burstCount = 0;
  float startLifetime = 1.0f;
  float startSpeed = 1.0f;
  float startSize = 0.2f;
  Color startColor = Color::White();
  Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
  // Downward acceleration, in units a second squared.
  float gravity = 0.0f;
  float shapeRadius = 0.0f;
  int maxParticles = 100;
  // Particles stay where they were emitted when the object moves; otherwise they move with it.
  bool worldSpace = true;

  // With children, the effects on the active descendants of its object too. Playing an effect that plays already
  // changes nothing; an effect that is not active and enabled does not play.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  bool IsEmitting() const { return emitting_; }
  // Emitting, or with particles still out.
  bool IsAlive(bool withChildren = true) const;

  std::span<const Particle> Particles() const { return particles_; }
  Vector3 WorldPosition(const Particle& particle) const;

  static void RegisterType(content::TypeRegistry& registry);

 protected:
  void OnInject(DiContainer& container) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  // This effect, with its descendants' when asked; reuses its storage.
  const std::vector<ParticleEffect*>& Family(bool withChildren) const;
  void StartEmitting();
  void Age(float seconds);
  void EmitOver(float seconds);
  void Emit(int count);
  float CycleLength() const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0.0f;
  float rateCarry_ = 0.0f;
  mutable std::vector<ParticleEffect*> family_;
};

}  // namespace host

/*
 * Runs a particle effect frame by frame: OnUpdate first ages the particles that are out, then
 * emits those due, so a new particle is drawn once at its starting point before it moves. Play and
 * enabling both lead to StartEmitting, which resets the cycle and fires the first burst; EmitOver
 * then carries the cycle on and fires later bursts. emitting_ governs emission alone, which is why
 * stopping leaves existing particles to age out.
 */
#include "host/particles/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/core/EnabledComponents.h"
#include "host/scene/Transform.h"

namespace host {

namespace {

// Slack for rate times time landing a hair below a whole number.
constexpr float kWholeSlack = 1e-4f;
// Keeps a looping effect with no duration from cycling forever within one frame.
constexpr float kShortestCycle = 0.01f;

// Picks points in a cube and keeps those inside the unit ball, since normalising the corners too
// would favour the diagonals. About half the tries succeed. Here length is the squared length, and
// its lower bound avoids dividing by nearly zero.
Vector3 RandomDirection(Random& random) {
  for (;;) {
    const Vector3 candidate{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    const float length = candidate.SqrMagnitude();
    if (length > 1e-6f && length <= 1.0f) return candidate / std::sqrt(length);
  }
}

}  // namespace

void ParticleEffect::Play(bool withChildren) {
  for (ParticleEffect* effect : Family(withChildren)) {
    if (!effect->emitting_ && effect->IsActiveAndEnabled()) effect->StartEmitting();
  }
}

void ParticleEffect::Stop(bool withChildren) {
  for (ParticleEffect* effect : Family(withChildren)) effect->emitting_ = false;
}

bool ParticleEffect::IsAlive(bool withChildren) const {
  const auto& family = Family(withChildren);
  return std::any_of(family.begin(), family.end(),
                     [](const ParticleEffect* effect) { return effect->emitting_ || !effect->particles_.empty(); });
}

Vector3 ParticleEffect::WorldPosition(const Particle& particle) const {
  // Only the object's position is added; its rotation and scale do not affect local particles.
  return worldSpace ? particle.position : Transform().Position() + particle.position;
}

// The returned reference is to family_, which the next call on this effect overwrites, so finish
// with it before calling again.
const std::vector<ParticleEffect*>& ParticleEffect::Family(bool withChildren) const {
  if (withChildren && GameObject().ActiveInHierarchy()) {
    GameObject().GetComponentsInChildren(family_);
  } else {
    family_.assign(1, const_cast<ParticleEffect*>(this));
  }
  return family_;
}

// Built with the level (a pooled hit effect is built long before its first play): what it plays
// with is made now, not in a frame.
void ParticleEffect::OnInject(DiContainer& /*container*/) {
  // Paired with Unexpect in OnDestroy, as Add in OnEnable is with Remove in OnDisable; keep both
  // pairs balanced.
  Engine().Service<EnabledComponents<ParticleEffect>>().Expect();
  particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
}

void ParticleEffect::OnDestroy() { Engine().Service<EnabledComponents<ParticleEffect>>().Unexpect(); }

void ParticleEffect::OnEnable() {
  Engine().Service<EnabledComponents<ParticleEffect>>().Add(*this);
  if (playOnAwake) StartEmitting();
}

void ParticleEffect::OnDisable() {
  Engine().Service<EnabledComponents<ParticleEffect>>().Remove(*this);
  emitting_ = false;
  particles_.clear();
}

void ParticleEffect::OnUpdate() {
  const float seconds = Engine().Time().DeltaTime();
  Age(seconds);
  if (emitting_) EmitOver(seconds);
}

void ParticleEffect::StartEmitting() {
  // maxParticles is public and may have grown since OnInject; when the capacity already suffices
  // this does nothing. The max keeps a negative value from turning into a huge size.
  particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
  emitting_ = true;
  cycleTime_ = 0.0f;
  rateCarry_ = 0.0f;
  Emit(burstCount);
}

void ParticleEffect::Age(float seconds) {
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& particle = particles_[i];
    particle.age += seconds;
    if (particle.age >= particle.lifetime) {
      // The last particle fills the gap, making removal cheap at the cost of order. The index
      // stays put because the particle moved here has not been aged yet.
      particle = particles_.back();
      particles_.pop_back();
      continue;
    }
    particle.velocity.y -= gravity * seconds;
    particle.position += particle.velocity * seconds;
    // The lifetime is above zero here: a particle with a lifetime of zero was removed by the check
    // above.
    particle.color = Color::Lerp(startColor, endColor, particle.age / particle.lifetime);
    ++i;
  }
}

// Splits the frame at cycle ends so that bursts are not lost in a long frame. With rate 10, a
// cycle of 1, cycleTime_ 0.9, no carry and 0.25 seconds, the first step of 0.1 emits one particle
// and ends the cycle; the remaining 0.15 emits another and carries 0.5.
void ParticleEffect::EmitOver(float seconds) {
  const float cycle = CycleLength();
  while (seconds > 0.0f && emitting_) {
    const float step = std::min(seconds, cycle - cycleTime_);
    rateCarry_ += emissionRate * step;
    const int due = static_cast<int>(std::floor(rateCarry_ + kWholeSlack));
    // The carry may go slightly negative: 0.99995 counts as 1 and leaves -0.00005, so the slack
    // does not raise the average rate.
    rateCarry_ -= static_cast<float>(due);
    Emit(due);
    cycleTime_ += step;
    seconds -= step;
    if (Time::HasReached(cycleTime_, cycle)) {
      cycleTime_ = 0.0f;
      if (looping) {
        Emit(burstCount);
      } else {
        // Also ends the loop, so the rest of the frame emits nothing.
        emitting_ = false;
      }
    }
  }
}

void ParticleEffect::Emit(int count) {
  Random& random = Engine().Random();
  const Vector3 origin = worldSpace ? Transform().Position() : Vector3::Zero();
  const auto capacity = static_cast<std::size_t>(std::max(maxParticles, 0));
  // Particles that find the pool full are dropped, not postponed: EmitOver has already taken them
  // off the carry.
  for (int i = 0; i < count && particles_.size() < capacity; ++i) {
    const Vector3 direction = RandomDirection(random);
    // The cube root spreads starting points evenly through the volume: a random value of 0.125
    // gives half the radius, and that inner sphere holds an eighth of the volume.
    const float depth = shapeRadius * std::cbrt(random.Value());
    particles_.push_back(
        {origin + direction * depth, direction * startSpeed, startSize, startColor, 0.0f, startLifetime});
  }
}

float ParticleEffect::CycleLength() const { return std::max(duration, kShortestCycle); }

// Code can assign these public fields directly, past the limits given here, so CycleLength and
// Emit apply their own bounds.
void ParticleEffect::RegisterType(content::TypeRegistry& registry) {
  registry.Component<ParticleEffect>("host::ParticleEffect")
      .Field("duration", &ParticleEffect::duration, content::Min(kShortestCycle))
      .Field("looping", &ParticleEffect::looping)
      .Field("playOnAwake", &ParticleEffect::playOnAwake)
      .Field("emissionRate", &ParticleEffect::emissionRate, content::Min(0))
      .Field("burstCount", &ParticleEffect::burstCount, content::Range(0, 100000))
      .Field("startLifetime", &ParticleEffect::startLifetime, content::Min(0))
      .Field("startSpeed", &ParticleEffect::startSpeed)
      .Field("startSize", &ParticleEffect::startSize, content::Min(0))
      .Field("startColor", &ParticleEffect::startColor)
      .Field("endColor", &ParticleEffect::endColor)
      .Field("gravity", &ParticleEffect::gravity)
      .Field("shapeRadius", &ParticleEffect::shapeRadius, content::Min(0))
      .Field("maxParticles", &ParticleEffect::maxParticles, content::Range(0, 100000))
      .Field("worldSpace", &ParticleEffect::worldSpace);
}

}  // namespace host

#include "game/flow/services/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/flow/services/CameraController.h"
#include "game/player/HitEffects.h"
#include "game/player/PlayerEntity.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

using Tallowick::Pinecrest::HitSystem::IndirectHitExplosion;

namespace {
// Exactly, not within the vectors' equality threshold: the camera must come back to the very placement it had.
bool SamePlace(host::Vector3 a, host::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The up axis swings at another rate and phase than the right one, so the camera wanders instead of tracing a line.
constexpr float kUpRate = 1.3f;
constexpr float kUpPhase = 1.1f;
}  // namespace

void CameraShake::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<CameraShake>("CameraShake")
      .Field("duration", &CameraShake::duration, host::content::Min(0))
      .Field("amplitude", &CameraShake::amplitude, host::content::Min(0))
      .Field("frequency", &CameraShake::frequency, host::content::Min(0))
      .Field("playerHitStrength", &CameraShake::playerHitStrength, host::content::Min(0))
      .Field("explosionStrength", &CameraShake::explosionStrength, host::content::Min(0));
}

void CameraShake::OnInject(host::DiContainer& container) { player = container.TryResolve<PlayerEntity>(); }

void CameraShake::OnEnable() {
  Engine().Stage(host::FrameStage::PointerEvents).Add(this, &CameraShake::Lift);
  IndirectHitExplosion::OnExploded(Engine()).Add(this, &CameraShake::Explosion_OnExploded);
  if (player && player->Health() != nullptr) player->Health()->OnDamaged.Add(this, &CameraShake::Player_OnDamaged);
}

void CameraShake::OnDisable() {
  Engine().Stage(host::FrameStage::PointerEvents).Remove(this, &CameraShake::Lift);
  IndirectHitExplosion::OnExploded(Engine()).Remove(this, &CameraShake::Explosion_OnExploded);
  if (player && player->Health() != nullptr) player->Health()->OnDamaged.Remove(this, &CameraShake::Player_OnDamaged);
  Lift();
  strength_ = 0.0f;
}

// Damage that no hit brought, such as burning, would keep the camera shaking for as long as it lasts.
void CameraShake::Player_OnDamaged(HealthAffectInfo& info) {
  if (info.AffectZone() != nullptr) Shake(playerHitStrength);
}

void CameraShake::Explosion_OnExploded(host::Vector3 /*point*/) { Shake(explosionStrength); }

float CameraShake::StrengthLeft() const {
  return elapsed_ < duration ? strength_ * (1.0f - elapsed_ / duration) : 0.0f;
}

void CameraShake::Shake(float strength) {
  if (strength <= StrengthLeft()) return;
  if (StrengthLeft() <= 0.0f) {
    Lift();
    const host::Ref<host::Camera> camera = CameraController::MainCamera();
    shaken_ = camera ? &camera->Transform() : nullptr;
  }
  strength_ = strength;
  elapsed_ = 0.0f;
}

void CameraShake::Lift() {
  if (offsetOn_ && shaken_ && SamePlace(shaken_->Position(), offsetPosition_)) shaken_->SetPosition(placement_);
  offsetOn_ = false;
}

void CameraShake::OnLateUpdate() {
  if (strength_ <= 0.0f || !shaken_) return;
  elapsed_ += Engine().Time().UnscaledDeltaTime();
  const float strengthLeft = StrengthLeft();
  if (strengthLeft <= 0.0f) {
    strength_ = 0.0f;
    return;
  }
  // Lifted at the start of the frame, or placed anew by the camera's fit since.
  placement_ = shaken_->Position();
  const float phase = 2.0f * std::numbers::pi_v<float> * frequency * elapsed_;
  const host::Vector3 swing =
      shaken_->Right() * std::sin(phase) + shaken_->Up() * std::sin(phase * kUpRate + kUpPhase);
  offsetPosition_ = placement_ + swing * (amplitude * strengthLeft);
  shaken_->SetPosition(offsetPosition_);
  offsetOn_ = true;
}

/*
 * Turns damage events into floating texts. Injection subscribes one handler to the player's health
 * and, each time the roster reports registered enemies, to theirs. The handler takes a text from
 * the pool, writes the rounded amount and appends an entry to `rising`, the list that OnUpdate
 * advances and prunes. Step does the placing and fading for both, so a new number looks right
 * before its first update.
 */
#include "game/health/DamageNumbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "game/battle/EnemiesController.h"
#include "game/health/ScreenPlacement.h"
#include "game/player/PlayerEntity.h"
#include "game/uikit/Extensions.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/scene/Transform.h"
#include "host/tween/Ease.h"

namespace {
// Numbers on screen at once before the list of them has to grow.
constexpr std::size_t kTypicalNumbersShown = 16;
}  // namespace

void DamageNumbers::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<DamageNumbers>("DamageNumbers")
      .Field("numberData", &DamageNumbers::numberData)
      .Field("lifetime", &DamageNumbers::lifetime, host::content::Min(0.01))
      .Field("riseDistance", &DamageNumbers::riseDistance)
      .Field("towardCamera", &DamageNumbers::towardCamera)
      .Field("fadeFrom", &DamageNumbers::fadeFrom, host::content::Range(0, 1))
      .Field("fontSize", &DamageNumbers::fontSize, host::content::Min(0))
      .Field("headFontSize", &DamageNumbers::headFontSize, host::content::Min(0))
      .Field("color", &DamageNumbers::color)
      .Field("headColor", &DamageNumbers::headColor);
}

void DamageNumbers::OnInject(host::DiContainer& container) {
  _poolController = container.TryResolve<Quillworks::ObjectPool::ObjectPoolController>();
  if (auto* player = container.TryResolve<PlayerEntity>()) {
    Listen(player->Health());
    heads.SetPlayerHead(player->HeadHitzone());
  }
  roster = container.TryResolve<EnemiesController>();
  if (roster) roster->OnEnemiesRegistered.Add(this, &DamageNumbers::ListenToEnemies);
}

void DamageNumbers::OnCreate() { rising.reserve(kTypicalNumbersShown); }

// Moves the point by a fixed length along the line to the camera: with `towardCamera` 0.6 and the
// camera 3 units away, the offset is scaled by 0.2. A camera at or within that length leaves the
// point alone, so the number never passes the camera and a zero distance is never divided by.
host::Vector3 DamageNumbers::StartOf(host::Vector3 struck) {
  const host::Camera* camera = ViewingCamera(cam);
  if (camera == nullptr) return struck;
  const host::Vector3 toCamera = camera->Transform().Position() - struck;
  const float distance = toCamera.Magnitude();
  return distance > towardCamera ? struck + toCamera * (towardCamera / distance) : struck;
}

void DamageNumbers::ListenToEnemies() {
  heads.CollectEnemies(*roster);
  for (const host::Ref<EnemyEntityBase>& enemy : roster->RegisteredEnemies) {
    if (enemy) Listen(enemy->Health());
  }
}

void DamageNumbers::Listen(HealthSystemLogic::HealthSystem* health) {
  if (health != nullptr) health->OnDamaged.Add(this, &DamageNumbers::Unit_OnDamaged);
}

void DamageNumbers::Unit_OnDamaged(HealthAffectInfo& info) {
  const HitZone* zone = info.AffectZone();
  if (zone == nullptr || numberData == nullptr || !_poolController) return;
  const host::Vector3 start = StartOf(info.AffectPosition());
  auto* text = _poolController->TryGetObjectWith<host::WorldText>(numberData, start);
  if (text == nullptr) return;
  text->GameObject().SetParent(&GameObject(), true);
  const bool head = heads.IsHead(zone);
  // Short enough for the string's own buffer, so a hit allocates nothing.
  std::array<char, 24> characters{};
  // One character is held back from the conversion so that the "!" below always has room.
  char* end = std::to_chars(characters.data(), characters.data() + characters.size() - 1,
                            std::lrint(info.Amount()))
                  .ptr;
  if (head) *end++ = '!';
  text->SetText(std::string(characters.data(), end));
  text->fontSize = head ? headFontSize : fontSize;
  rising.push_back({text, start, head ? headColor : color});
  // A step of zero time sets position and colour at once; otherwise the pooled text could show its
  // previous ones until the next update.
  Step(rising.back(), 0.0f);
}

void DamageNumbers::OnUpdate() {
  const float deltaTime = Engine().Time().UnscaledDeltaTime();
  for (std::size_t i = 0; i < rising.size();) {
    if (Step(rising[i], deltaTime)) {
      ++i;
      continue;
    }
    // The last entry fills the gap, so removal shifts nothing but order is not kept. `i` stays put
    // because the moved entry still needs its step this frame. The test avoids moving the last
    // entry onto itself.
    if (i + 1 != rising.size()) rising[i] = std::move(rising.back());
    rising.pop_back();
  }
}

bool DamageNumbers::Step(Rising& number, float deltaTime) {
  host::WorldText* text = number.text.Get();
  // The text may have been destroyed while rising; its entry is then dropped without a despawn.
  if (text == nullptr) return false;
  number.elapsed += deltaTime;
  if (number.elapsed >= lifetime) {
    ExtensionSceneObject::Despawn(text->GameObject(), true);
    return false;
  }
  const float progress = number.elapsed / lifetime;
  const float rise = host::tween::Evaluate(host::tween::Ease::OutQuad, progress) * riseDistance;
  text->Transform().SetPosition(number.origin + host::Vector3::Up() * rise);
  // With `fadeFrom` 0.5, a number at 0.75 of its life has alpha 1 - 0.25 / 0.5 = 0.5. Progress is
  // below 1 here, so a `fadeFrom` of 1 takes the first branch and never divides by zero.
  const float fade = progress <= fadeFrom ? 1.0f : 1.0f - (progress - fadeFrom) / (1.0f - fadeFrom);
  text->color = {number.color.r, number.color.g, number.color.b, number.color.a * fade};
  return true;
}

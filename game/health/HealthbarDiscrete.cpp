/*
 * Keeps a set of pooled blocks in step with a health system. The maximum decides how many blocks
 * are held, and UpdateMaxHealth takes or returns the difference; the current health decides which
 * are on, and UpdateHealth tells each block. A block that changes brings the bar into view, and
 * the end of its animation leads to CheckFade, which hides the bar when no block is moving.
 * Initialize only subscribes, so the first blocks come from OnEnable or from a change of the
 * maximum.
 */
#include "game/health/HealthbarDiscrete.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/uikit/Extensions.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenManager.h"

using Quillworks::ObjectPool::ObjectPoolController;

void HealthbarDiscrete::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<HealthbarDiscrete>("HealthbarDiscrete")
      .Base<HealthSystemListener>()
      .Field("fadeTime", &HealthbarDiscrete::fadeTime)
      .Field("totalBarCG", &HealthbarDiscrete::totalBarCG)
      .Field("blocksRoot", &HealthbarDiscrete::blocksRoot)
      .Field("blockData", &HealthbarDiscrete::blockData, host::content::Required());
}

void HealthbarDiscrete::OnInject(host::DiContainer& container) {
  objectPool = container.TryResolve<ObjectPoolController>();
}

void HealthbarDiscrete::OnCreate() {
  HealthSystemListener::OnCreate();
  // Takes the starting state from the group's own alpha, so the first ChangeState compares with
  // what is on screen: alpha 0 gives false, alpha 1 gives true.
  expectedState = totalBarCG->alpha > std::numeric_limits<float>::denorm_min();
}

void HealthbarDiscrete::OnEnable() {
  if (HealthSystem() != nullptr) UpdateMaxHealth();
}

void HealthbarDiscrete::Initialize() {
  HealthSystemListener::Initialize();
  HealthSystem()->OnHealthChanged.Add(this, &HealthbarDiscrete::UpdateHealth);
  HealthSystem()->OnMaxHealthChanged.Add(this, &HealthbarDiscrete::UpdateMaxHealth);
}

void HealthbarDiscrete::Deinitialize() {
  HealthSystemListener::Deinitialize();
  HealthSystem()->OnHealthChanged.Remove(this, &HealthbarDiscrete::UpdateHealth);
  HealthSystem()->OnMaxHealthChanged.Remove(this, &HealthbarDiscrete::UpdateMaxHealth);
}

void HealthbarDiscrete::UpdateMaxHealth() {
  // Fractions are dropped and negatives become zero: 7.9 gives 7 blocks, -3 gives none. The count
  // stays a float until it is capped, because converting a float too large for size_t is
  // undefined.
  const float points = std::max(0.0f, std::trunc(HealthSystem()->MaxHealth()));
  if (points > static_cast<float>(kMostBlocks)) {
    Engine().Log().Warning(fmt::format("The discrete health bar '{}' shows {} of {:.0f} health points as blocks.",
                                       GameObject().Name(), kMostBlocks, points));
  }
  const auto wanted = static_cast<std::size_t>(std::min(points, static_cast<float>(kMostBlocks)));
  while (currentBlocks.size() > wanted) {
    // Copied before the pop, which destroys the list's own reference.
    host::Ref<HealthBlock> removed = currentBlocks.back();
    currentBlocks.pop_back();
    if (!removed) continue;
    // Unsubscribed before the block goes back, so that its later animations under another owner do
    // not reach this bar.
    removed->OnAnimEnd.Remove(this, &HealthbarDiscrete::CheckFade);
    ExtensionComponent::Despawn(*removed, true);
  }
  // Stops at the first failure instead of looping on an exhausted pool; the bar then holds fewer
  // blocks, and the next call tries again.
  while (currentBlocks.size() < wanted && AddBlock()) {
  }
}

bool HealthbarDiscrete::AddBlock() {
  host::GameObject* taken = objectPool->TryGetObject(blockData, blocksRoot->Transform().Position());
  if (taken == nullptr) return false;
  host::GameObject& object = *taken;
  auto* block = object.GetComponent<HealthBlock>();
  if (block == nullptr) {
    Engine().Log().Error("The block kind '" + blockData->Path() + "' of " + GameObject().Name() +
                         " carries no HealthBlock");
    // Handed back at once, since the object was taken from the pool but never enters
    // currentBlocks.
    ExtensionSceneObject::Despawn(object, true);
    return false;
  }
  block->OnAnimEnd.Add(this, &HealthbarDiscrete::CheckFade);
  object.SetParent(&blocksRoot->GameObject());
  // Set after parenting, because local scale and rotation are relative to the new parent.
  object.Transform().SetLocalScale(host::Vector3::One());
  object.Transform().SetLocalRotation(host::Quaternion::Identity());
  currentBlocks.emplace_back(block);
  return true;
}

void HealthbarDiscrete::UpdateHealth() {
  const float whole = std::trunc(HealthSystem()->CurrentHealth());
  bool changed = false;
  for (std::size_t i = 0; i < currentBlocks.size(); ++i) {
    // Block i stands for point i + 1: health 2.7 truncates to 2, so blocks 0 and 1 are on and the
    // rest off. The |= still calls the remaining blocks after one has changed, where a
    // short-circuiting || would skip them.
    if (HealthBlock* block = currentBlocks[i].Get()) changed |= block->TryChangeState(static_cast<float>(i) < whole);
  }
  if (changed && !expectedState) ChangeState(true, false);
}

void HealthbarDiscrete::CheckFade() {
  for (const host::Ref<HealthBlock>& block : currentBlocks) {
    // One moving block keeps the bar up; its own OnAnimEnd brings control back here.
    if (block && block->MoveSeq().IsActive()) return;
  }
  ChangeState(false, false);
}

void HealthbarDiscrete::ChangeState(bool state, bool isForced) {
  if (state == expectedState && !isForced) return;
  expectedState = state;
  // Two fades would write the same alpha, so the old one ends first.
  fadeAnim.Kill();
  if (!totalBarCG) return;
  // Written straight into the group, which ends the fade if it goes first; the fade is the bar's
  // own and ends with it too.
  fadeAnim = Engine()
                 .Service<host::tween::TweenManager>()
                 .To(&totalBarCG->alpha, state ? 1.0f : 0.0f, fadeTime, totalBarCG.Get())
                 .SetTarget(this);
}

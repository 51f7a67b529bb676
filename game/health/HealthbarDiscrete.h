#pragma once

#include <cstddef>
#include <vector>

#include "game/health/HealthBlock.h"
#include "game/health/HealthSystemListener.h"
#include "game/uikit/ObjectPoolController.h"
#include "game/uikit/PoolableObjectData.h"
#include "host/core/Ref.h"
#include "host/tween/Tween.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/RectTransform.h"

// A bar of one pooled block per point of maximum health. It fades in while blocks move and out
// once the last of them has settled.
class HealthbarDiscrete : public HealthSystemLogic::Listeners::HealthSystemListener {
 public:
  // One block per point: beyond this many the bar shows the first ones, so that a huge maximum
  // neither empties the pool nor fills the screen.
  static constexpr std::size_t kMostBlocks = 1000;

  void UpdateHealth();
  void UpdateMaxHealth();
  void CheckFade();
  void ChangeState(bool state, bool isForced);
  const std::vector<host::Ref<HealthBlock>>& CurrentBlocks() const { return currentBlocks; }
  bool ExpectedState() const { return expectedState; }

  static void RegisterType(host::content::TypeRegistry& registry);

  float fadeTime = 0.2f;
  host::Ref<host::ui::CanvasGroup> totalBarCG;
  host::Ref<host::ui::RectTransform> blocksRoot;
  const Quillworks::ObjectPool::PoolableObjectData* blockData = nullptr;

 protected:
  void OnInject(host::DiContainer& container) override;
  void OnCreate() override;
  void OnEnable() override;
  void Initialize() override;
  void Deinitialize() override;
  bool TakesFrameSteps() const override { return false; }

 private:
  bool AddBlock();

  host::Ref<Quillworks::ObjectPool::ObjectPoolController> objectPool;
  std::vector<host::Ref<HealthBlock>> currentBlocks;
  host::tween::Tween fadeAnim;
  bool expectedState = true;
};

/*
 * Measures an engine frame while 16,000 tween components run, 1,000 of each kind. EveryKind lists
 * one Place function per kind; BM_TweenKinds calls each of them on new objects, gathers the
 * returned tweens, starts them together and lets two frames pass. It then checks that every tween
 * is playing before it times Tick, since a stopped tween would make the frame look cheaper than it
 * is.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "AllocationCounter.h"
#include "game/uikit/tween/CanvasGroupFadeTween.h"
#include "game/uikit/tween/EffectTweens.h"
#include "game/uikit/tween/ImageTweens.h"
#include "game/uikit/tween/SliderValueTween.h"
#include "game/uikit/tween/SpriteTextAlphaTweens.h"
#include "game/uikit/tween/TransformValueTweens.h"
#include "host/Engine.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/graphics/WorldText.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"

namespace {

using namespace TweenComponents;

// Multiplied by the sixteen entries of EveryKind, this gives 16,000 objects, each with one tween.
constexpr int kEachKind = 1000;
// Longer than any benchmark runs, so that every tween is still running at every step.
constexpr float kEndless = 1.0e6f;

// Adds the kind's target, if it needs one of its own, and the kind, set to a value to move to.
using Place = std::function<TweenBase&(host::GameObject&, host::Transform& elsewhere)>;

// Leave Target as void for a kind that needs no further component on its object; otherwise the
// target is added first, so it is there when the tween is added.
template <class K, class Target = void>
Place PlaceKind() {
  // The return type is spelled out because a lambda without it would return by value, and the
  // caller needs the component that sits on the object.
  return [](host::GameObject& object, host::Transform&) -> TweenBase& {
    if constexpr (!std::is_void_v<Target>) object.AddComponent<Target>();
    return object.AddComponent<K>();
  };
}

std::vector<Place> EveryKind() {
  return {PlaceKind<CanvasGroupFadeTween, host::ui::CanvasGroup>(),
          PlaceKind<ChangeAnchoredPositionTween>(),
          PlaceKind<ChangePositionTween>(),
          PlaceKind<ChangeRotationTween>(),
          PlaceKind<ChangeScaleRectTween>(),
          PlaceKind<ChangeScaleTween>(),
          PlaceKind<ImageAlphaTween, host::ui::Image>(),
          PlaceKind<ImageFillAmountTween, host::ui::Image>(),
          PlaceKind<SliderValueTween, host::ui::Slider>(),
          PlaceKind<SpriteAlphaTween, host::SpriteRenderer>(),
          PlaceKind<TextAlphaTween, host::WorldText>(),
          [](host::GameObject& object, host::Transform& elsewhere) -> TweenBase& {
            // This kind needs another transform to move to, which is why every Place receives
            // `elsewhere`, though the others ignore it.
            auto& move = object.AddComponent<ChangePositionToTransformTween>();
            move.TargetPosition = elsewhere;
            return move;
          },
          [](host::GameObject& object, host::Transform&) -> TweenBase& {
            auto& push = object.AddComponent<PushPositionTween>();
            push.PushDelta = {1.0f, 0.0f, 0.0f};
            return push;
          },
          [](host::GameObject& object, host::Transform&) -> TweenBase& {
            auto& push = object.AddComponent<PushRotationTween>();
            push.PushDelta = {0.0f, 30.0f, 0.0f};
            return push;
          },
          [](host::GameObject& object, host::Transform&) -> TweenBase& {
            auto& push = object.AddComponent<PushScaleTween>();
            push.ScaleChange = {0.5f, 0.5f, 0.5f};
            return push;
          },
          PlaceKind<ShakePositionTween>()};
}

// One frame of 1,000 of each of the sixteen tween kinds running at once.
void BM_TweenKinds(benchmark::State& state) {
  host::EngineOptions options;
  options.consoleLogLevel = host::LogLevel::Error;
  host::Engine engine(options);
  host::Scene& scene = engine.Scenes().CreateScene("Bench");
  host::Transform& elsewhere = scene.CreateGameObject("Elsewhere").Transform();
  elsewhere.SetPosition({5.0f, 0.0f, 0.0f});
  std::vector<TweenBase*> tweens;
  for (const Place& place : EveryKind()) {
    for (int i = 0; i < kEachKind; ++i) {
      host::GameObject& object = scene.CreateGameObject("Tweened");
      host::ui::RectTransform::Require(object);
      // The object is inactive while its components are added and the duration is set, so it
      // becomes active only when fully set up.
      object.SetActive(false);
      TweenBase& tween = place(object, elsewhere);
      tween.SetDuration(kEndless);
      object.SetActive(true);
      tweens.push_back(&tween);
    }
  }
  // Started in a separate pass after all objects exist, so building the later ones does not come
  // between the starts.
  for (TweenBase* tween : tweens) tween->Execute(true);
  engine.RunFrames(2);
  for (const TweenBase* tween : tweens) {
    if (!tween->RunningTween().IsPlaying()) {
      // Leaving here skips the timing loop, so the run is reported as an error and not as a
      // misleadingly fast result.
      state.SkipWithError("a tween of the bench is not running");
      return;
    }
  }
  {
    bench::AllocationReport report(state);
    for (auto _ : state) engine.Tick();
  }
}
BENCHMARK(BM_TweenKinds)->Unit(benchmark::kMicrosecond);

}  // namespace

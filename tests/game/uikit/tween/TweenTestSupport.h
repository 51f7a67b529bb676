#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/uikit/tween/CanvasGroupFadeTween.h"
#include "host/scene/Scene.h"
#include "host/ui/CanvasGroup.h"
#include "support/TestEngine.h"

namespace tween_test {

// A fade of its own canvas group from 0 to 1, linear, shaped before its object wakes.
struct FadeSettings {
  float duration = 0.5f;
  float delay = 0.0f;
  bool resetOnExecute = true;
  bool canBeInterrupted = true;
};

// A loaded scene whose tween components run on the fixed 0.1 s frame.
class TweenFixture : public ::testing::Test {
 protected:
  TweenComponents::CanvasGroupFadeTween& MakeFade(host::GameObject& object, const FadeSettings& settings = {}) {
    const bool wasActive = object.ActiveSelf();
    object.SetActive(false);
    auto& group = object.AddComponent<host::ui::CanvasGroup>();
    group.alpha = 0.0f;
    auto& fade = object.AddComponent<TweenComponents::CanvasGroupFadeTween>();
    fade.EndAlpha = 1.0f;
    fade.SetDuration(settings.duration);
    fade.SetDelay(settings.delay);
    fade.SetEaseType(host::tween::Ease::Linear);
    fade.SetResetValueOnExecute(settings.resetOnExecute);
    fade.SetCanBeInterrupted(settings.canBeInterrupted);
    object.SetActive(wasActive);
    return fade;
  }
  TweenComponents::CanvasGroupFadeTween& MakeFade(const std::string& name, const FadeSettings& settings = {}) {
    return MakeFade(scene.CreateGameObject(name), settings);
  }
  static float AlphaOf(const TweenComponents::CanvasGroupFadeTween& fade) {
    return fade.GetComponent<host::ui::CanvasGroup>()->alpha;
  }
  // Notes "name:started" and "name:completed" for every run of the executable.
  void Watch(TweenComponents::Executable& executable) {
    const std::string name = executable.Name();
    executable.OnStarted.Add(&journal, [this, name] { journal.push_back(name + ":started"); });
    executable.OnCompleted.Add(&journal, [this, name] { journal.push_back(name + ":completed"); });
  }

  std::vector<std::string> journal;
  test::TestEngine fixture;
  host::Engine& engine = fixture.engine;
  host::Scene& scene = engine.Scenes().CreateScene("scenes/Tweens");
};

}  // namespace tween_test

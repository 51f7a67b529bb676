#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/uikit/tween/ImageTweens.h"
#include "game/uikit/tween/SliderValueTween.h"
#include "game/uikit/tween/TransformValueTweens.h"
#include "game/uikit/tween/TweenTestSupport.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"

namespace {

using TweenComponents::TweenBase;

// One kind: how to place it (from its start to its finish value) with or without its target, and
// how far, from 0 to 1, its target has come.
struct TweenKindCase {
  std::string name;
  std::function<TweenBase&(host::GameObject&, bool withTarget)> place;
  std::function<float(const host::GameObject&)> progress;
  bool unscaled;
  std::string missingTargetError;  // empty: none is logged
  bool targetAlwaysThere;          // every object has its transform
};

template <class Kind, class Target, class V>
TweenKindCase ValueKind(std::string name, V Kind::*start, V Kind::*finish, V from, V to,
                   std::function<float(const host::GameObject&)> progress, bool unscaled = false,
                   std::string error = "") {
  constexpr bool onTransform = std::is_same_v<Target, host::Transform>;
  return {std::move(name),
          [=](host::GameObject& object, bool withTarget) -> TweenBase& {
            if (withTarget && !onTransform) object.AddComponent<Target>();
            Kind& kind = object.AddComponent<Kind>();
            kind.*start = from;
            kind.*finish = to;
            kind.OverrideValueOnAwake = true;
            return kind;
          },
          std::move(progress), unscaled, std::move(error), onTransform};
}

template <class Kind, class Target>
TweenKindCase FloatKind(std::string name, float Kind::*start, float Kind::*finish, float (*read)(const Target&),
                   bool unscaled, std::string error) {
  return ValueKind<Kind, Target, float>(
      std::move(name), start, finish, 0.0f, 1.0f,
      [read](const host::GameObject& object) { return read(*object.GetComponent<Target>()); }, unscaled,
      std::move(error));
}

float ScaleProgress(const host::GameObject& object) { return object.Transform().LocalScale().x - 1.0f; }
float PositionProgress(const host::GameObject& object) { return object.Transform().LocalPosition().x / 10.0f; }

template <class Kind, class Target>
TweenKindCase ScaleKind(std::string name) {
  TweenKindCase kind = ValueKind<Kind, Target, host::Vector3>(std::move(name), &Kind::StartScale, &Kind::FinishScale,
                                                          host::Vector3::One(), {2.0f, 2.0f, 2.0f}, &ScaleProgress, true);
  kind.place = [place = kind.place](host::GameObject& object, bool withTarget) -> TweenBase& {
    auto& scale = static_cast<Kind&>(place(object, withTarget));
    scale.SetCurrentScaleAsFinishValue = true;  // has no effect: the run still reaches 2
    return scale;
  };
  return kind;
}

using TweenComponents::ChangeAnchoredPositionTween;
using TweenComponents::ChangePositionTween;
using TweenComponents::ChangeRotationTween;

const TweenKindCase kKinds[] = {
    FloatKind<TweenComponents::CanvasGroupFadeTween, host::ui::CanvasGroup>(
        "CanvasGroupFade", &TweenComponents::CanvasGroupFadeTween::StartAlpha,
        &TweenComponents::CanvasGroupFadeTween::EndAlpha, &TweenComponents::CanvasGroupAlpha::Read, false,
        "There`s no Image for tween on Item!"),
    FloatKind<TweenComponents::ImageAlphaTween, host::ui::Image>(
        "ImageAlpha", &TweenComponents::ImageAlphaTween::StartAlpha, &TweenComponents::ImageAlphaTween::EndAlpha,
        &TweenComponents::ImageAlpha::Read, true, "There`s no Image for tween on Item!"),
    FloatKind<TweenComponents::ImageFillAmountTween, host::ui::Image>(
        "ImageFillAmount", &TweenComponents::ImageFillAmountTween::StartValue,
        &TweenComponents::ImageFillAmountTween::FinishValue, &TweenComponents::ImageFill::Read, false,
        "There`s no Image for tween on Item!"),
    FloatKind<TweenComponents::SliderValueTween, host::ui::Slider>(
        "SliderValue", &TweenComponents::SliderValueTween::StartValue,
        &TweenComponents::SliderValueTween::FinishValue, &TweenComponents::SliderValue::Read, false,
        "There`s no slider for Item tween!"),
    ScaleKind<TweenComponents::ChangeScaleTween, host::Transform>("ChangeScale"),
    ScaleKind<TweenComponents::ChangeScaleRectTween, host::ui::RectTransform>("ChangeScaleRect"),
    ValueKind<ChangePositionTween, host::Transform, host::Vector3>(
        "ChangePosition", &ChangePositionTween::StartPosition, &ChangePositionTween::FinishPosition, {},
        {10.0f, 0.0f, 0.0f}, &PositionProgress),
    ValueKind<ChangeAnchoredPositionTween, host::ui::RectTransform, host::Vector3>(
        "ChangeAnchoredPosition", &ChangeAnchoredPositionTween::StartPosition,
        &ChangeAnchoredPositionTween::FinishPosition, {}, {10.0f, 0.0f, 0.0f},
        [](const host::GameObject& object) {
          return object.GetComponent<host::ui::RectTransform>()->AnchoredPosition().x / 10.0f;
        }),
    ValueKind<ChangeRotationTween, host::Transform, host::Vector3>(
        "ChangeRotation", &ChangeRotationTween::StartValue, &ChangeRotationTween::FinishValue, {},
        {0.0f, 90.0f, 0.0f},
        [](const host::GameObject& object) { return object.Transform().LocalEulerAngles().y / 90.0f; }),
};

// The kinds whose target may be missing.
std::vector<TweenKindCase> KindsWithOptionalTarget() {
  std::vector<TweenKindCase> kinds(std::begin(kKinds), std::end(kKinds));
  std::erase_if(kinds, [](const TweenKindCase& kind) { return kind.targetAlwaysThere; });
  return kinds;
}

class TweenKindsTest : public tween_test::TweenFixture, public ::testing::WithParamInterface<TweenKindCase> {
 protected:
  TweenBase& Make(bool withTarget) {
    host::GameObject& object = scene.CreateGameObject("Item");
    object.SetActive(false);
    TweenBase& kind = GetParam().place(object, withTarget);
    kind.SetDuration(0.3f);
    kind.SetEaseType(host::tween::Ease::Linear);
    object.SetActive(true);
    return kind;
  }
};

TEST_P(TweenKindsTest, RunsForwardAndBackOnItsOwnClock) {
  TweenBase& kind = Make(true);
  const host::GameObject& object = kind.GameObject();
  EXPECT_FLOAT_EQ(GetParam().progress(object), 0.0f);
  kind.Execute(true);
  engine.RunFrames(4);
  EXPECT_FLOAT_EQ(GetParam().progress(object), 1.0f);
  kind.Execute(false);
  engine.RunFrames(4);
  EXPECT_FLOAT_EQ(GetParam().progress(object), 0.0f);
  EXPECT_TRUE(kind.IsCompleted());

  engine.Time().SetTimeScale(0.0f);
  kind.Execute(true);
  engine.RunFrames(4);
  EXPECT_FLOAT_EQ(GetParam().progress(object), GetParam().unscaled ? 1.0f : 0.0f) << "while the game is paused";
}

class TweenKindsWithoutTargetTest : public TweenKindsTest {};

TEST_P(TweenKindsWithoutTargetTest, RefusesToRun) {
  TweenBase& kind = Make(false);
  bool started = false;
  kind.OnStarted.Add(&started, [&] { started = true; });
  kind.Execute(true);
  EXPECT_FALSE(started);
  const std::string& error = GetParam().missingTargetError;
  EXPECT_EQ(fixture.log.Count(host::LogLevel::Error), error.empty() ? 0 : 1);
  if (!error.empty()) {
    EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, error));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenKindsTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<TweenKindCase>& param) { return param.param.name; });
INSTANTIATE_TEST_SUITE_P(Kinds, TweenKindsWithoutTargetTest, ::testing::ValuesIn(KindsWithOptionalTarget()),
                         [](const ::testing::TestParamInfo<TweenKindCase>& param) { return param.param.name; });

class ImageAlphaTweenTest : public tween_test::TweenFixture {};

TEST_F(ImageAlphaTweenTest, AFadeKeepsTheColourItStartsFrom) {
  host::GameObject& object = scene.CreateGameObject("Icon");
  object.SetActive(false);
  auto& image = object.AddComponent<host::ui::Image>();
  image.color = {0.2f, 0.4f, 0.6f, 1.0f};
  auto& fade = object.AddComponent<TweenComponents::ImageAlphaTween>();
  fade.SetDuration(0.2f);
  object.SetActive(true);
  EXPECT_FLOAT_EQ(fade.StartAlpha, 1.0f);
  fade.Execute(true);
  engine.RunFrames(3);
  EXPECT_EQ(image.color, (host::Color{0.2f, 0.4f, 0.6f, 0.0f}));
}

}  // namespace

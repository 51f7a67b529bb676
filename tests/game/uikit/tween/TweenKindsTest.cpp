/*
 * Runs the same checks over a table of tween kinds: each is placed on an object, played forward
 * and back, and played again with the time scale at zero. The table entries hide the differences
 * between kinds behind two functions, one that places the tween and one that reports its target's
 * progress as a share from 0 to 1. The kinds whose target can be absent are also run without it
 * and must refuse to start. Separate tests check that alpha fades leave the other colour channels
 * alone and that a text fade accepts a UI text only when handed one. Objects are kept inactive
 * while they are set up, because a tween reads its fields and looks for its target on waking.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/uikit/tween/ImageTweens.h"
#include "game/uikit/tween/SliderValueTween.h"
#include "game/uikit/tween/SpriteTextAlphaTweens.h"
#include "game/uikit/tween/TransformValueTweens.h"
#include "game/uikit/tween/TweenTestSupport.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

namespace {

using TweenComponents::TweenBase;

// One kind: how to place it (from its start to its finish value) with or without its target, and
// how far, from 0 to 1, its target has come.
struct TweenKindCase {
  std::string name;
  std::function<TweenBase&(host::GameObject&, bool withTarget)> place;
  std::function<float(const host::GameObject&)> progress;
  bool unscaled;
  // Matched as a part of the logged text, backtick included. An empty string still demands
  // something: the refusal must be silent.
  std::string missingTargetError;  // empty: none is logged
  bool targetAlwaysThere;          // every object has its transform
};

// Builds a table entry from pointers to the kind's start and finish fields, which lets one
// function serve kinds that name those fields differently. The lambda copies the pointers and
// values, since it runs long after this call has returned. It has to be given an inactive object,
// otherwise the tween would wake before its fields are set.
template <class Kind, class Target, class V>
TweenKindCase ValueKind(std::string name, V Kind::*start, V Kind::*finish, V from, V to,
                   std::function<float(const host::GameObject&)> progress, bool unscaled = false,
                   std::string error = "") {
  // A Transform target is never added, as every object already has one; the same flag later keeps
  // such kinds out of the test without a target.
  constexpr bool onTransform = std::is_same_v<Target, host::Transform>;
  return {std::move(name),
          [=](host::GameObject& object, bool withTarget) -> TweenBase& {
            if (withTarget && !onTransform) object.AddComponent<Target>();
            Kind& kind = object.AddComponent<Kind>();
            kind.*start = from;
            kind.*finish = to;
            // Makes waking put the target at the start value, so progress reads 0 before the first
            // run whatever the target looked like when it was added.
            kind.OverrideValueOnAwake = true;
            return kind;
          },
          std::move(progress), unscaled, std::move(error), onTransform};
}

// For kinds whose value is a single float. It runs from 0 to 1, so the value read from the target
// is already the progress and needs no conversion.
template <class Kind, class Target>
TweenKindCase FloatKind(std::string name, float Kind::*start, float Kind::*finish, float (*read)(const Target&),
                   bool unscaled, std::string error) {
  return ValueKind<Kind, Target, float>(
      std::move(name), start, finish, 0.0f, 1.0f,
      [read](const host::GameObject& object) { return read(*object.GetComponent<Target>()); }, unscaled,
      std::move(error));
}

// Scale runs from 1 to 2, so a scale of 1.5 gives 0.5.
float ScaleProgress(const host::GameObject& object) { return object.Transform().LocalScale().x - 1.0f; }
// Position runs from 0 to 10 along x, so an x of 5 gives 0.5.
float PositionProgress(const host::GameObject& object) { return object.Transform().LocalPosition().x / 10.0f; }

// Both scale kinds run on unscaled time and pass no error text, so the rect variant is expected to
// refuse silently when its target is absent.
template <class Kind, class Target>
TweenKindCase ScaleKind(std::string name) {
  TweenKindCase kind = ValueKind<Kind, Target, host::Vector3>(std::move(name), &Kind::StartScale, &Kind::FinishScale,
                                                          host::Vector3::One(), {2.0f, 2.0f, 2.0f}, &ScaleProgress, true);
  // The capture copies the old function before kind.place is overwritten. Capturing kind by
  // reference instead would leave the wrapper calling itself through a local that is gone after
  // the return. The cast holds because the wrapped function has just created a Kind.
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

// Eleven kinds. ImageAlpha and the two scale kinds are marked as unscaled, so they must keep
// moving while the game is paused. An entry that gives no error text, such as
// ChangeAnchoredPosition, must stay silent when its target is missing.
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
    FloatKind<TweenComponents::SpriteAlphaTween, host::SpriteRenderer>(
        "SpriteAlpha", &TweenComponents::SpriteAlphaTween::StartAlpha, &TweenComponents::SpriteAlphaTween::EndAlpha,
        &TweenComponents::SpriteAlpha::Read, false, "There`s no Image for tween on Item!"),
    FloatKind<TweenComponents::TextAlphaTween, host::WorldText>(
        "TextAlpha", &TweenComponents::TextAlphaTween::StartAlpha, &TweenComponents::TextAlphaTween::EndAlpha,
        +[](const host::WorldText& text) { return text.color.a; }, false, "There`s no Image for tween on Item!"),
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
  // Drops ChangeScale, ChangePosition and ChangeRotation, whose target is the transform itself,
  // which leaves eight of the eleven. It works on a copy because the table is const and the main
  // suite needs all of it.
  std::erase_if(kinds, [](const TweenKindCase& kind) { return kind.targetAlwaysThere; });
  return kinds;
}

class TweenKindsTest : public tween_test::TweenFixture, public ::testing::WithParamInterface<TweenKindCase> {
 protected:
  // Waking comes last, after the fields, duration and easing are set. At 0.1 s a frame, 0.3 s is
  // three frames of running.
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
  // Four frames are 0.4 s, one frame more than the 0.3 s run needs, so the value has settled at
  // its end.
  engine.RunFrames(4);
  EXPECT_FLOAT_EQ(GetParam().progress(object), 1.0f);
  kind.Execute(false);
  engine.RunFrames(4);
  EXPECT_FLOAT_EQ(GetParam().progress(object), 0.0f);
  EXPECT_TRUE(kind.IsCompleted());

  // The reverse run has left progress at 0. With no scaled time passing, a scaled kind stays
  // there, while an unscaled one still reaches 1 in the same four frames.
  engine.Time().SetTimeScale(0.0f);
  kind.Execute(true);
  engine.RunFrames(4);
  EXPECT_FLOAT_EQ(GetParam().progress(object), GetParam().unscaled ? 1.0f : 0.0f) << "while the game is paused";
}

// A type of its own, so that the refusal test can be instantiated with the shorter list of kinds.
class TweenKindsWithoutTargetTest : public TweenKindsTest {};

TEST_P(TweenKindsWithoutTargetTest, RefusesToRun) {
  TweenBase& kind = Make(false);
  bool started = false;
  // Subscribed before Execute, as a start raised inside that call would otherwise go unnoticed.
  kind.OnStarted.Add(&started, [&] { started = true; });
  kind.Execute(true);
  EXPECT_FALSE(started);
  const std::string& error = GetParam().missingTargetError;
  // The count covers waking and Execute together, so a kind that reported its missing target at
  // both moments would fail here with two errors.
  EXPECT_EQ(fixture.log.Count(host::LogLevel::Error), error.empty() ? 0 : 1);
  if (!error.empty()) {
    EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, error));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenKindsTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<TweenKindCase>& param) { return param.param.name; });
INSTANTIATE_TEST_SUITE_P(Kinds, TweenKindsWithoutTargetTest, ::testing::ValuesIn(KindsWithOptionalTarget()),
                         [](const ::testing::TestParamInfo<TweenKindCase>& param) { return param.param.name; });

// A colour kind placed on an object with its target, the fade's duration set; the target's colour.
struct ColourKindCase {
  std::string name;
  std::function<TweenBase&(host::GameObject&)> place;
  // Gives a mutable reference, so the test sets the starting colour and reads the result through
  // the same function.
  std::function<host::Color&(host::GameObject&)> colour;
};

// Leaves start, end and flags at the kind's defaults, which is what makes the fade begin at the
// target's current alpha.
template <class Kind, class Target>
ColourKindCase ColourKind(std::string name) {
  return {std::move(name),
          [](host::GameObject& object) -> TweenBase& {
            object.AddComponent<Target>();
            return object.AddComponent<Kind>();
          },
          [](host::GameObject& object) -> host::Color& { return TweenComponents::ColourOf(*object.GetComponent<Target>()); }};
}

class ColourKindsTest : public tween_test::TweenFixture, public ::testing::WithParamInterface<ColourKindCase> {};

TEST_P(ColourKindsTest, AFadeKeepsTheColourItStartsFrom) {
  host::GameObject& object = scene.CreateGameObject("Icon");
  object.SetActive(false);
  TweenBase& fade = GetParam().place(object);
  host::Color& colour = GetParam().colour(object);
  // Set before the object wakes, because the starting alpha is taken from the target then. The
  // three colour channels differ, so a fade that overwrote or swapped them would show up in the
  // comparison.
  colour = {0.2f, 0.4f, 0.6f, 1.0f};
  fade.SetDuration(0.2f);
  object.SetActive(true);
  fade.Execute(true);
  // Three frames, 0.3 s, for a run of 0.2 s.
  engine.RunFrames(3);
  EXPECT_EQ(colour, (host::Color{0.2f, 0.4f, 0.6f, 0.0f})) << "from the current alpha 1 to the end alpha 0";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ColourKindsTest,
                         ::testing::Values(ColourKind<TweenComponents::ImageAlphaTween, host::ui::Image>("ImageAlpha"),
                                           ColourKind<TweenComponents::SpriteAlphaTween, host::SpriteRenderer>("SpriteAlpha"),
                                           ColourKind<TweenComponents::TextAlphaTween, host::WorldText>("TextAlpha")),
                         [](const ::testing::TestParamInfo<ColourKindCase>& param) { return param.param.name; });

class TextAlphaTweenTest : public tween_test::TweenFixture {};

// The field takes any text, but the search on the own object finds only a world-space one.
TEST_F(TextAlphaTweenTest, FadesAUiTextItIsGivenButDoesNotFindOneOnItsObject) {
  host::GameObject& label = scene.CreateGameObject("Label");
  label.SetActive(false);
  auto& uiText = label.AddComponent<host::ui::Text>();
  // The UI text sits on the same object, yet the search passes it over, so waking logs the error
  // and the tween cannot be executed.
  auto& lost = label.AddComponent<TweenComponents::TextAlphaTween>();
  label.SetActive(true);
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, "There`s no Image for tween on Label!"));
  EXPECT_FALSE(lost.CanBeExecuted());

  host::GameObject& fader = scene.CreateGameObject("Fader");
  fader.SetActive(false);
  auto& given = fader.AddComponent<TweenComponents::TextAlphaTween>();
  // Assigned while the fader is inactive, so the target is already filled when it wakes. The text
  // belongs to another object, which shows that the tween works through the field alone.
  given.TargetText = static_cast<host::TextTint*>(&uiText);
  given.SetDuration(0.2f);
  fader.SetActive(true);
  given.Execute(true);
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(uiText.color.a, 0.0f);
}

}  // namespace

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/uikit/tween/CanvasGroupFadeTween.h"
#include "game/uikit/tween/ImageTweens.h"
#include "game/uikit/tween/SliderValueTween.h"
#include "game/uikit/tween/SpriteTextAlphaTweens.h"
#include "game/uikit/tween/TransformValueTweens.h"
#include "game/uikit/tween/TweenTestSupport.h"
#include "host/ui/CanvasGroup.h"
#include "host/ui/Image.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Slider.h"

namespace {

using namespace TweenComponents;

// Values of a kind as shares: the designed start is 0.2, the designed finish 0.8, the target's
// look in the scene 0.5.
struct Outcome {
  float start;
  float finish;
  float target;
};

// A value kind made on a fresh object with the two creation flags, and what it holds afterwards.
struct FlagKindCase {
  std::string name;
  std::function<Outcome(host::Scene&, bool currentAsFinish, bool overrideOnAwake)> create;
  bool flagHasEffect = true;  // the scale kinds carry the flag but never read it
};

float ShareOf(float value) { return value; }
// Vectors carry the share in the first non-zero axis the kind's value uses.
float ShareOf(host::Vector3 value) { return value.x != 0.0f ? value.x / 10.0f : value.y / 90.0f; }

template <class Kind, class Access, class Holder>
FlagKindCase FlagKind(std::string name, std::function<typename Access::Value(float)> valueAt, bool flagHasEffect = true) {
  return {std::move(name),
          [valueAt](host::Scene& scene, bool currentAsFinish, bool overrideOnAwake) {
            host::GameObject& object = scene.CreateGameObject("Item");
            object.SetActive(false);
            Holder* holder = nullptr;
            if constexpr (std::is_same_v<Holder, host::Transform>) {
              holder = &object.Transform();
            } else if constexpr (std::is_same_v<Holder, host::ui::RectTransform>) {
              holder = &host::ui::RectTransform::Require(object);
            } else {
              holder = &object.AddComponent<Holder>();
            }
            Access::Write(*holder, valueAt(0.5f));
            Kind& kind = object.AddComponent<Kind>();
            kind.*Kind::kStart = valueAt(0.2f);
            kind.*Kind::kFinish = valueAt(0.8f);
            kind.*Kind::kCurrentAsFinish = currentAsFinish;
            kind.OverrideValueOnAwake = overrideOnAwake;
            object.SetActive(true);
            return Outcome{ShareOf(kind.*Kind::kStart), ShareOf(kind.*Kind::kFinish), ShareOf(Access::Read(*holder))};
          },
          flagHasEffect};
}

float Share(float share) { return share; }
host::Vector3 Along(float share) { return {10.0f * share, 0.0f, 0.0f}; }
host::Vector3 Turned(float share) { return {0.0f, 90.0f * share, 0.0f}; }
host::Vector3 Grown(float share) { return {10.0f * share, 10.0f * share, 10.0f * share}; }

const FlagKindCase kFlagKinds[] = {
    FlagKind<CanvasGroupFadeTween, CanvasGroupAlpha, host::ui::CanvasGroup>("CanvasGroupFade", &Share),
    FlagKind<ImageAlphaTween, ImageAlpha, host::ui::Image>("ImageAlpha", &Share),
    FlagKind<ImageFillAmountTween, ImageFill, host::ui::Image>("ImageFillAmount", &Share),
    FlagKind<SliderValueTween, SliderValue, host::ui::Slider>("SliderValue", &Share),
    FlagKind<SpriteAlphaTween, SpriteAlpha, host::SpriteRenderer>("SpriteAlpha", &Share),
    FlagKind<TextAlphaTween, TextAlpha, host::WorldText>("TextAlpha", &Share),
    FlagKind<ChangePositionTween, LocalPositionOf, host::Transform>("ChangePosition", &Along),
    FlagKind<ChangeAnchoredPositionTween, AnchoredPositionOf, host::ui::RectTransform>("ChangeAnchoredPosition", &Along),
    FlagKind<ChangeRotationTween, LocalRotationOf, host::Transform>("ChangeRotation", &Turned),
    FlagKind<ChangeScaleTween, LocalScaleOf<host::Transform>, host::Transform>("ChangeScale", &Grown, false),
    FlagKind<ChangeScaleRectTween, LocalScaleOf<host::ui::RectTransform>, host::ui::RectTransform>("ChangeScaleRect",
                                                                                                    &Grown, false),
};

struct Flags {
  const char* name;
  bool currentAsFinish;
  bool overrideOnAwake;
  Outcome expected;  // for a kind that reads the current-as-finish flag
};

// Neither flag: the look in the scene is the start. Current-as-finish alone: start and finish
// both the look. Override alone: the target is put to the designed start. Both: the look is the
// finish, and the target starts from the designed start.
const Flags kFlags[] = {
    {"Neither", false, false, {0.5f, 0.8f, 0.5f}},
    {"CurrentAsFinish", true, false, {0.5f, 0.5f, 0.5f}},
    {"Override", false, true, {0.2f, 0.8f, 0.2f}},
    {"Both", true, true, {0.2f, 0.5f, 0.2f}},
};

class TweenFlagsTest : public tween_test::TweenFixture,
                       public ::testing::WithParamInterface<std::tuple<FlagKindCase, Flags>> {};

TEST_P(TweenFlagsTest, CreationTakesTheLookInTheSceneAsTheFlagsSay) {
  const auto& [kind, flags] = GetParam();
  Outcome expected = flags.expected;
  // A scale kind behaves as if the flag were off.
  if (!kind.flagHasEffect && flags.currentAsFinish) expected = flags.overrideOnAwake ? kFlags[2].expected : kFlags[0].expected;
  const Outcome made = kind.create(scene, flags.currentAsFinish, flags.overrideOnAwake);
  EXPECT_NEAR(made.start, expected.start, 1e-4f);
  EXPECT_NEAR(made.finish, expected.finish, 1e-4f);
  EXPECT_NEAR(made.target, expected.target, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TweenFlagsTest, ::testing::Combine(::testing::ValuesIn(kFlagKinds), ::testing::ValuesIn(kFlags)),
                         [](const ::testing::TestParamInfo<std::tuple<FlagKindCase, Flags>>& param) {
                           return std::get<0>(param.param).name + std::get<1>(param.param).name;
                         });

}  // namespace

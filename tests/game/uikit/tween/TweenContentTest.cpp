/*
 * Loads one template carrying a component of many tween kinds, creates an object from it and
 * checks that the values in the JSON arrived in the components. The template is registered as an
 * in-memory file, then loaded and instantiated into a new scene, so parsing, reference linking and
 * waking all run before the first check. The fade is checked field by field, two others by a
 * single value each, and the rest through the absence of logged errors.
 */
#include <gtest/gtest.h>

#include "game/uikit/tween/CanvasGroupFadeTween.h"
#include "game/uikit/tween/EffectTweens.h"
#include "game/uikit/tween/Sequence.h"
#include "host/scene/Scene.h"
#include "support/GameEngine.h"

namespace {

// Every kind reads its designer-set fields from a file.
TEST(TweenContentTest, TheKindsReadTheirFieldsFromATemplate) {
  test::GameEngine game;
  // The "$id" marks name a component inside this template and "$ref" points back to it, so the
  // sequence, the group and the state changer link to the same fade. CanvasGroup, Image and Slider
  // are there for the tweens whose own target is null or left out: those look for it on this
  // object when it wakes.
  game.AddFile("templates/Panel", R"({"template": {"name": "Panel", "components": [
    {"$type": "host::ui::CanvasGroup"}, {"$type": "host::ui::Image"}, {"$type": "host::ui::Slider"},
    {"$type": "TweenComponents::CanvasGroupFadeTween", "$id": "fade", "StartAlpha": 0.25, "EndAlpha": 0.75,
     "SetCurrentAlphaAsFinishValue": false, "TargetCanvasGroup": null,
     "BaseSettings": {"StartDelay": 0.5, "Duration": 2, "EaseType": "InOutSine"},
     "LoopSettings": {"LoopCount": -1, "LoopType": "Restart"},
     "ExecutionSettings": {"CanBeInterrupted": false, "ExecuteOnEnable": false, "StraightOnEnable": false,
                           "ResetValueOnExecute": false},
     "OverrideValueOnAwake": true},
    {"$type": "TweenComponents::ImageAlphaTween", "StartAlpha": 0, "EndAlpha": 1, "TargetImage": null},
    {"$type": "TweenComponents::ImageFillAmountTween", "StartValue": 0, "FinishValue": 1,
     "SetCurrentFillAsFinishValue": true},
    {"$type": "TweenComponents::SliderValueTween", "StartValue": 0, "FinishValue": 1, "SetCurrentAsFinishValue": false,
     "Slider": null},
    {"$type": "TweenComponents::ChangeScaleTween", "StartScale": [1, 1, 1], "FinishScale": [2, 2, 2],
     "SetCurrentScaleAsFinishValue": false, "TransformToChange": null},
    {"$type": "TweenComponents::ChangeScaleRectTween", "FinishScale": [2, 2, 2]},
    {"$type": "TweenComponents::ChangePositionTween", "FinishPosition": [0, 1, 0], "SetCurrentPositionAsFinishValue": false},
    {"$type": "TweenComponents::ChangeAnchoredPositionTween", "StartPosition": [0, 1, 0]},
    {"$type": "TweenComponents::ChangeRotationTween", "FinishValue": [0, 90, 0], "SetCurrentRotationAsFinishValue": false},
    {"$type": "TweenComponents::PushPositionTween", "PushDelta": [0, 1, 0], "BounceCount": 2, "Elasticity": 0.5},
    {"$type": "TweenComponents::PushRotationTween", "PushDelta": [0, 0, 30]},
    {"$type": "TweenComponents::PushScaleTween", "$id": "punch", "ScaleChange": [0.2, 0.2, 0.2], "BounceCount": 4},
    {"$type": "TweenComponents::ShakePositionTween", "Strength": [2, 2, 2], "Vibrato": 8, "Randomness": 45,
     "Snapping": true, "FadeOut": false},
    {"$type": "TweenComponents::ChangePositionToTransformTween", "TargetPosition": null},
    {"$type": "TweenComponents::Sequence", "SequenceList": [{"$ref": "fade"}, {"$ref": "punch"}],
     "ThrowStraightStateInTweens": true, "CanBeInterrupted": false},
    {"$type": "TweenGroupExecute", "_getTweensOnAwake": true, "_findMaxDurationTweenOnExecute": true,
     "_tweensToExecute": [{"$ref": "fade"}]},
    {"$type": "ChangeObjectStateOnTweenComplete", "_targetTween": {"$ref": "fade"}, "_isInversed": true}]}})");
  host::Scene& scene = game.engine.Scenes().CreateScene("scenes/Shop");
  host::GameObject& panel = host::Instantiate(game.Load<host::Template>("templates/Panel"), scene);
  const auto& fade = *panel.GetComponent<TweenComponents::CanvasGroupFadeTween>();
  // With the current-as-finish flag false, waking leaves the designed finish alone, so the 0.75
  // from the file is still there after instantiation.
  EXPECT_FLOAT_EQ(fade.EndAlpha, 0.75f);
  EXPECT_FLOAT_EQ(fade.Delay(), 0.5f);
  EXPECT_EQ(fade.EaseType(), host::tween::Ease::InOutSine);
  EXPECT_EQ(fade.LoopCount(), -1);
  EXPECT_EQ(fade.LoopType(), host::tween::LoopType::Restart);
  EXPECT_FALSE(fade.CanBeInterrupted());
  EXPECT_TRUE(fade.TargetCanvasGroup) << "an empty target is filled from the own object";
  EXPECT_EQ(panel.GetComponent<TweenComponents::ShakePositionTween>()->Vibrato, 8);
  EXPECT_EQ(panel.GetComponent<TweenComponents::Sequence>()->SequenceList.size(), 2u);
  // Read last so that it covers loading and waking together: a tween that found no Image or Slider
  // for its empty target would have logged an error by now.
  EXPECT_EQ(game.log.Count(host::LogLevel::Error), 0);
}

}  // namespace

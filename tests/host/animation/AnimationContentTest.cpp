/*
 * Loads an animator controller and the clip it refers to from damaged JSON, and checks that the
 * load is refused with exactly the expected list of faults, each given as a file and a JSON path.
 * Every case supplies the fields of both files and damages at most one of them, so a fault can be
 * traced to a single file. The test wraps the fields in an object with its type, loads the
 * controller, which pulls in the clip, and compares what the exception lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "host/animation/AnimatorController.h"
#include "support/MemoryContentEngine.h"

namespace {

using AnimationFault = std::pair<std::string, std::string>;  // file, JSON path

// The two texts are spliced in after the type, so they hold bare JSON fields without the outer
// braces. An empty list of faults means that the load has to succeed.
struct DamagedAnimationCase {
  const char* name;
  std::string controller;  // the fields of anim/Unit besides its type
  std::string clip;        // the fields of anim/Wave besides its type
  std::vector<AnimationFault> faults;
  friend void PrintTo(const DamagedAnimationCase& c, std::ostream* out) { *out << c.name; }
};

// Both states play anim/Wave, so one clip file is enough for the whole controller. The state
// called Wave and the clip anim/Wave are separate names.
const std::string kSoundAnimatorController =
    R"("defaultState": "Idle", "states": [{"name": "Idle", "clip": "anim/Wave"}, {"name": "Wave", "clip": "anim/Wave"}],
       "transitions": [{"from": "Idle", "trigger": "Wave", "to": "Wave"}])";
const std::string kSoundAnimationClip =
    R"("length": 1, "curves": [{"path": "Arm", "property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}]}])";

// Idle is the one state here, so a transition that names any other state, even Wave, points
// nowhere. The argument is a whole JSON array.
std::string ControllerWithTransitions(const std::string& transitions) {
  return R"("defaultState": "Idle", "states": [{"name": "Idle", "clip": "anim/Wave"}], "transitions": )" + transitions;
}
// The length is passed as text and lands in the JSON unquoted, so "1" becomes the number 1. The
// tail closes the one curve and the list of curves; the test adds the last brace.
std::string ClipWithKeys(const std::string& length, const std::string& keys) {
  return R"("length": )" + length + R"(, "curves": [{"path": "Arm", "property": "localScale", "keys": )" + keys + "}]";
}

class AnimationContentTest : public ::testing::TestWithParam<DamagedAnimationCase> {};

TEST_P(AnimationContentTest, ADamagedFileIsRefusedAtTheValueAtFault) {
  test::MemoryContentEngine game;
  game.AddFile("anim/Unit", R"({"$type": "host::AnimatorController", )" + GetParam().controller + "}");
  game.AddFile("anim/Wave", R"({"$type": "host::AnimationClip", )" + GetParam().clip + "}");
  std::vector<AnimationFault> faults;
  // A load that succeeds leaves the faults empty, so a damaged file that is accepted fails the
  // comparison below instead of passing unnoticed.
  try {
    game.Load<host::AnimatorController>("anim/Unit");
  } catch (const host::content::ContentException& refused) {
    // The files were added without an extension, but errors name them with .json, which is why the
    // expected faults do too.
    for (const auto& error : refused.Errors()) faults.emplace_back(error.file, error.path);
  }
  // Compares number and order as well, so an extra fault, a missing one or two swapped ones fail
  // the case.
  EXPECT_THAT(faults, ::testing::ElementsAreArray(GetParam().faults));
  // The clip is looked up even where the controller is at fault: a sound anim/Wave must not stay
  // loaded when the anim/Unit that pulled it in is refused.
  EXPECT_EQ(game.Assets().FindAsset("anim/Wave") != nullptr, faults.empty()) << "nothing of a refused load is kept";
}

// Some cases pin down a limit. Key times must rise strictly, so a second key at 0.5 is refused,
// and they must lie from 0 to the clip's length, so 1.5 in a clip of 1 is too late. A transition
// needs a source, so leaving out "from" without fromAnyState is blamed on the same path as an
// unknown state. A second Idle without a clip is reported for the clip alone; with one, for its
// name. Two curves clash when both path and property match, and the later one is blamed.
INSTANTIATE_TEST_SUITE_P(
    Files, AnimationContentTest,
    ::testing::Values(
        DamagedAnimationCase{"Sound", kSoundAnimatorController, kSoundAnimationClip, {}},
        DamagedAnimationCase{"TransitionToNoState",
                    ControllerWithTransitions(R"([{"from": "Idle", "trigger": "Wave", "to": "Wave"}])"),
                    kSoundAnimationClip,
                    {{"anim/Unit.json", "$.transitions[0].to"}}},
        DamagedAnimationCase{"TransitionFromNoState",
                    ControllerWithTransitions(R"([{"from": "Run", "trigger": "Wave", "to": "Idle"}, {"trigger": "Hit", "to": "Idle"}])"),
                    kSoundAnimationClip,
                    {{"anim/Unit.json", "$.transitions[0].from"}, {"anim/Unit.json", "$.transitions[1].from"}}},
        DamagedAnimationCase{"TransitionWithoutATrigger",
                    ControllerWithTransitions(R"([{"from": "Idle", "to": "Idle"}])"),
                    kSoundAnimationClip,
                    {{"anim/Unit.json", "$.transitions[0].trigger"}}},
        DamagedAnimationCase{"DefaultStateNamesNoState",
                    R"("defaultState": "Run", "states": [{"name": "Idle", "clip": "anim/Wave"}])",
                    kSoundAnimationClip,
                    {{"anim/Unit.json", "$.defaultState"}}},
        DamagedAnimationCase{"StateTwiceAndWithoutAClip",
                    R"("defaultState": "Idle", "states": [{"name": "Idle", "clip": "anim/Wave"}, {"name": "Idle"}])",
                    kSoundAnimationClip,
                    {{"anim/Unit.json", "$.states[1].clip"}}},
        DamagedAnimationCase{"StateTwice",
                    R"("defaultState": "Idle", "states": [{"name": "Idle", "clip": "anim/Wave"},
                                                          {"name": "Idle", "clip": "anim/Wave"}])",
                    kSoundAnimationClip,
                    {{"anim/Unit.json", "$.states[1].name"}}},
        DamagedAnimationCase{"NegativeBlend",
                    ControllerWithTransitions(R"([{"from": "Idle", "trigger": "Wave", "to": "Idle", "blendTime": -1}])"),
                    kSoundAnimationClip,
                    {{"anim/Unit.json", "$.transitions[0].blendTime"}}},
        DamagedAnimationCase{"KeyPastTheClipsEnd",
                    kSoundAnimatorController,
                    ClipWithKeys("1", R"([{"time": 0, "value": [1, 1, 1]}, {"time": 1.5, "value": [2, 2, 2]}])"),
                    {{"anim/Wave.json", "$.curves[0].keys[1].time"}}},
        DamagedAnimationCase{"KeyBeforeTheStart",
                    kSoundAnimatorController,
                    ClipWithKeys("1", R"([{"time": -0.5, "value": [1, 1, 1]}])"),
                    {{"anim/Wave.json", "$.curves[0].keys[0].time"}}},
        DamagedAnimationCase{"KeysOutOfOrder",
                    kSoundAnimatorController,
                    ClipWithKeys("1", R"([{"time": 0.5, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 2]}])"),
                    {{"anim/Wave.json", "$.curves[0].keys[1].time"}}},
        DamagedAnimationCase{"CurveWithoutKeys", kSoundAnimatorController, ClipWithKeys("1", "[]"), {{"anim/Wave.json", "$.curves[0].keys"}}},
        DamagedAnimationCase{"CurveThatLeavesItsKeysOut",
                    kSoundAnimatorController,
                    R"("length": 1, "curves": [{"path": "Arm", "property": "localScale"}])",
                    {{"anim/Wave.json", "$.curves[0].keys"}}},
        DamagedAnimationCase{"ClipOfNoLength",
                    kSoundAnimatorController,
                    ClipWithKeys("0", R"([{"time": 0, "value": [1, 1, 1]}])"),
                    {{"anim/Wave.json", "$.length"}}},
        DamagedAnimationCase{"UnknownPropertyAndEase",
                    kSoundAnimatorController,
                    R"("length": 1, "curves": [{"path": "Arm", "property": "colour",
                        "keys": [{"time": 0, "value": [1, 1, 1], "ease": "Wobbly"}]}])",
                    {{"anim/Wave.json", "$.curves[0].property"}, {"anim/Wave.json", "$.curves[0].keys[0].ease"}}},
        DamagedAnimationCase{"SameCurveTwice",
                    kSoundAnimatorController,
                    R"("length": 1, "curves": [{"path": "Arm", "property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}]},
                                              {"path": "Arm", "property": "localScale", "keys": [{"time": 0, "value": [2, 2, 2]}]}])",
                    {{"anim/Wave.json", "$.curves[1]"}}}));

}  // namespace

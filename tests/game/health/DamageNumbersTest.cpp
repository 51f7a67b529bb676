/*
 * Hits zones of units in a loaded level and inspects the world texts that appear: wording, colour,
 * size, place, movement, fading and return to the pool. A hit enters through a zone's TakeDamage,
 * the damage number component shows a pooled text beneath its own object, and the helpers read the
 * texts back from there. Frames last 0.1 s, so the 0.8 s lifetime spans eight of them. The level
 * is built anew for each test, so none starts with numbers left from another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HealthBarSupport.h"
#include "game/flow/services/CameraController.h"
#include "game/health/DamageNumbers.h"
#include "game/health/HitZone.h"
#include "host/graphics/WorldText.h"

namespace {

// The bar level with numbers rising 1.2 units in 0.8 s from half a unit before the struck point and fading
// over the second half, and a number kind of one pooled world text to start with.
class NumbersLevel : public health_test::BarLevel {
 public:
  // The extra scene object ends with a comma because the base level splices it in front of further
  // objects. The template and the pool kind are added by the callback, which runs before the scene
  // loads and so before the component's "numberData" is resolved.
  NumbersLevel()
      : BarLevel(R"({"name": "Numbers", "components": [
                     {"$type": "DamageNumbers", "numberData": "pool/DamageNumber", "lifetime": 0.8,
                      "riseDistance": 1.2, "towardCamera": 0.5, "fadeFrom": 0.5, "fontSize": 0.3, "headFontSize": 0.44,
                      "color": [1, 1, 1, 1], "headColor": [1, 0.5, 0, 1]}]},)",
                 "", [](test::GameEngine& content) {
                   content.AddFile("templates/DamageNumber", R"({"template": {"name": "DamageNumber", "components": [
                       {"$type": "host::WorldText"}]}})");
                   content.AddFile("pool/DamageNumber", R"({"$type": "Quillworks::ObjectPool::PoolableObjectData",
                       "initCount": 1, "prefab": "templates/DamageNumber"})");
                 }) {
    // The base constructor has already loaded and ticked the level, so the component can be found
    // here.
    numbers = &engine.Scenes().FindObjectOfType<DamageNumbers>()->GameObject();
  }

  // The body zone of a unit, or with `part` "Head" its head zone.
  HitZone& Zone(const std::string& unit, const std::string& part = "") {
    // Only direct children are searched. A part name that matches none of them, including the
    // empty default, ends at the unit's own zone.
    host::GameObject& object = HealthOf(unit).GameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      if (object.Child(i).Name() == part) return *object.Child(i).GetComponent<HitZone>();
    }
    return *object.GetComponent<HitZone>();
  }

  // The numbers a player sees now.
  std::vector<host::WorldText*> Shown() const {
    std::vector<host::WorldText*> texts;
    // Searching below the component's object finds the numbers on show; one that has gone back to
    // its pool no longer turns up.
    numbers->GetComponentsInChildren(texts);
    return texts;
  }

  // Where a number for a hit at `struck` starts: half a unit towards the camera.
  host::Vector3 StartOf(host::Vector3 struck) const {
    // With the camera at (0, 10, -10) and a hit at (-2, 1.4, 12), the offset comes to about (0.04,
    // 0.18, -0.46). The camera must not move between the hit and this call, or the two positions
    // differ.
    const host::Vector3 toCamera = CameraController::MainCamera()->Transform().Position() - struck;
    return struck + toCamera.Normalized() * 0.5f;
  }

  host::GameObject* numbers = nullptr;
};

struct NumberCase {
  const char* name;
  const char* unit;
  const char* part;
  float damage;
  const char* text;
  host::Color color;
  float fontSize;
};

class DamageNumberTest : public ::testing::TestWithParam<NumberCase> {
 protected:
  NumbersLevel level;
};

TEST_P(DamageNumberTest, AHitShowsItsDamageAtTheStruckPointInFrontOfTheUnit) {
  const NumberCase& c = GetParam();
  const host::Vector3 struck{-2.0f, 1.4f, 12.0f};
  // No frame runs between the hit and the checks, so the number is still at its starting point
  // with its full colour.
  level.Zone(c.unit, c.part).TakeDamage(c.damage, struck);

  const std::vector<host::WorldText*> shown = level.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->GetText(), c.text);
  EXPECT_EQ(shown[0]->color, c.color);
  EXPECT_EQ(shown[0]->fontSize, c.fontSize);
  const host::Vector3 expected = level.StartOf(struck);
  EXPECT_NEAR(host::Vector3::Distance(shown[0]->Transform().Position(), expected), 0.0f, 1e-4f);
}

// Head hits take the second colour and size and gain a "!". 2.5 becomes "2" because halves go to
// the even neighbour, whereas rounding half up would give "3". The huge hit is written in full
// digits although the Orc has only 100 health, so the text shows the damage dealt and not the
// health lost.
INSTANTIATE_TEST_SUITE_P(
    Hits, DamageNumberTest,
    ::testing::Values(NumberCase{"OnTheBody", "Orc", "", 12.0f, "12", host::Color::White(), 0.3f},
                      NumberCase{"OnTheHeadMarked", "Orc", "Head", 12.0f, "12!", host::Color{1.0f, 0.5f, 0.0f, 1.0f}, 0.44f},
                      NumberCase{"OnThePlayersHeadMarked", "Player", "Head", 3.0f, "3!", host::Color{1.0f, 0.5f, 0.0f, 1.0f}, 0.44f},
                      NumberCase{"RoundedHalfToEven", "Imp", "", 2.5f, "2", host::Color::White(), 0.3f},
                      NumberCase{"HugeDamage", "Orc", "", 1e9f, "1000000000", host::Color::White(), 0.3f}),
    [](const auto& param) { return std::string(param.param.name); });

class DamageNumbersTest : public ::testing::Test {
 protected:
  NumbersLevel level;
};

TEST_F(DamageNumbersTest, ANumberRisesFadesAndGoesBackToItsPoolForTheNextHit) {
  const host::Vector3 struck{-2.0f, 1.4f, 12.0f};
  const float startY = level.StartOf(struck).y;
  level.Zone("Orc").TakeDamage(5.0f, struck);
  host::WorldText* number = level.Shown().at(0);

  level.engine.RunFrames(4);  // half its lifetime: out-quad has risen three quarters, not faded yet
  EXPECT_NEAR(number->Transform().Position().y, startY + 0.75f * 1.2f, 1e-3f);
  EXPECT_NEAR(number->color.a, 1.0f, 1e-4f);
  // Six frames are 0.6 s, or 0.75 of the lifetime. Fading starts at 0.5, so (0.75 - 0.5) / (1 -
  // 0.5) = 0.5 of the alpha is gone.
  level.engine.RunFrames(2);  // three quarters: half faded
  EXPECT_NEAR(number->color.a, 0.5f, 1e-4f);
  // Nine frames make 0.9 s, one frame past the lifetime.
  level.engine.RunFrames(3);
  EXPECT_TRUE(level.Shown().empty());
  EXPECT_FALSE(number->GameObject().ActiveInHierarchy());

  // The pointer from the first hit stays usable because the text is deactivated, not destroyed.
  // Its alpha had faded away, so showing it again has to restore the full colour.
  level.Zone("Orc").TakeDamage(7.0f, struck);
  ASSERT_EQ(level.Shown().size(), 1u);
  EXPECT_EQ(level.Shown()[0], number) << "the pooled text is used again";
  EXPECT_EQ(number->GetText(), "7");
  EXPECT_EQ(number->color.a, 1.0f);
}

TEST_F(DamageNumbersTest, NumbersKeepRisingWhileTheGameStandsStill) {
  level.Zone("Orc").TakeDamage(5.0f, {-2.0f, 1.4f, 12.0f});
  // Numbers run on unscaled time. On scaled time the number would stay at its start and still be
  // on show after these nine frames.
  level.engine.Time().SetTimeScale(0.0f);
  level.engine.RunFrames(9);
  EXPECT_TRUE(level.Shown().empty());
}

TEST_F(DamageNumbersTest, ThePlayerHitShowsANumberAndDamageWithoutAHitShowsNone) {
  // The zone joins a level that is already running, so the component must notice hits on zones
  // that did not exist when it started.
  auto& playerZone = level.player->GameObject().AddComponent<HitZone>();
  playerZone.healthSystem = level.player->Health();
  playerZone.TakeDamage(3.0f, level.player->Transform().Position());
  ASSERT_EQ(level.Shown().size(), 1u);
  EXPECT_EQ(level.Shown()[0]->GetText(), "3");

  // Lets the first number expire, so that it cannot be mistaken for one from the damage below.
  level.engine.RunFrames(9);
  // Damage over time carries no struck point, and damage given straight to the health system
  // passes through no zone.
  level.Zone("Orc").TakeDOT(10.0f, 0.5f);
  level.HealthOf("Imp").TakeDamage(4.0f);
  level.engine.RunFrames(10);
  EXPECT_TRUE(level.Shown().empty());
}

// The pool starts with one text, so three hits in one frame make it supply two more. Both Orc hits
// keep their own number and are not added together.
TEST_F(DamageNumbersTest, HitsAtOnceEachShowTheirOwnNumber) {
  level.Zone("Orc").TakeDamage(1.0f, {-2.0f, 1.0f, 12.0f});
  level.Zone("Orc", "Head").TakeDamage(1.0f, {-2.0f, 1.6f, 12.0f});
  level.Zone("Imp").TakeDamage(1.0f, {2.0f, 1.0f, 12.0f});
  std::vector<std::string> texts;
  for (host::WorldText* text : level.Shown()) texts.push_back(text->GetText());
  // Sorting makes the check independent of the order in which the texts are found; "1" sorts
  // before "1!" because it is its prefix.
  std::ranges::sort(texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"1", "1", "1!"}));
  level.engine.RunFrames(9);
  EXPECT_TRUE(level.Shown().empty());
}

}  // namespace

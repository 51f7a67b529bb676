/*
 * Drives a discrete health bar through a complete scene described in JSON and checks how health
 * becomes a row of pooled blocks. A change of health sets the blocks' target states at once, while
 * falling, fading and the bar's own visibility follow over frames of 0.1 s. Tests therefore read
 * targets directly after a change, but run a chosen number of frames before reading positions and
 * alphas.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/health/HealthbarDiscrete.h"
#include "host/content/SceneFiles.h"
#include "host/scene/Transform.h"
#include "support/GameEngine.h"

namespace {

// A unit of maximum health 5 whose hidden discrete bar (a child) takes blocks from the scene's
// pool; the blocks fall 60 in 0.3 s and fade in 0.2 s. Loaded and started.
class HealthbarDiscreteTest : public ::testing::Test {
 protected:
  // The template, the pool entry and the scene refer to one another by path, and to their own
  // parts by $id and $ref, so a renamed one must be changed at both ends.
  HealthbarDiscreteTest() {
    game.AddFile("templates/Block", R"({"template": {"name": "Block", "components": [
        {"$type": "host::ui::RectTransform"},
        {"$type": "HealthBlock", "fadeDuration": 0.2, "blockRT": {"$ref": "part"}, "blockIMG": {"$ref": "part"}}],
      "children": [{"name": "Part", "$id": "part",
        "components": [{"$type": "host::ui::RectTransform"}, {"$type": "host::ui::Image"}]}]}})");
    game.AddFile("pool/Block", R"({"$type": "Quillworks::ObjectPool::PoolableObjectData", "initCount": 5,
                                   "prefab": "templates/Block"})");
    game.AddFile("scenes/Level", R"({"scene": [
      {"name": "Pool", "components": [{"$type": "Quillworks::ObjectPool::ObjectPoolController", "$id": "pool",
        "dataList": ["pool/Block"]}]},
      {"name": "Unit", "components": [{"$type": "HealthSystemLogic::HealthSystem", "MaxHealth": 5}], "children": [
        {"name": "Bar", "$id": "bar", "components": [{"$type": "host::ui::RectTransform"},
          {"$type": "host::ui::CanvasGroup", "alpha": 0},
          {"$type": "HealthbarDiscrete", "totalBarCG": {"$ref": "bar"}, "blocksRoot": {"$ref": "blocks"},
           "blockData": "pool/Block"}],
         "children": [{"name": "Blocks", "$id": "blocks", "components": [{"$type": "host::ui::RectTransform"}]}]}]},
      {"name": "Wiring", "components": [{"$type": "BatchInstaller", "toBeInstalled": [{"$ref": "pool"}]}]}]})");
    host::content::RegisterSceneFiles(engine);
    engine.Scenes().LoadSceneAsync("scenes/Level");
    // The load is asynchronous; two frames bring in the scene and start it.
    engine.Tick();
    engine.Tick();
    bar = engine.Scenes().FindObjectOfType<HealthbarDiscrete>();
    // GoogleTest's fatal assertions cannot be used in a constructor, so an exception stops the
    // test before the null bar is used.
    if (bar == nullptr) throw std::runtime_error("the level did not load");
    health = bar->HealthSystem();
  }

  HealthBlock& Block(std::size_t i) { return *bar->CurrentBlocks().at(i); }
  float BlockY(std::size_t i) { return Block(i).blockRT->Transform().LocalPosition().y; }
  float BlockAlpha(std::size_t i) { return Block(i).blockIMG->color.a; }
  float BarAlpha() { return bar->totalBarCG->alpha; }
  // Gives one letter per block from first to last, u for up and d for down. It shows the state a
  // block is heading for, not where it stands now.
  std::string States() {
    std::string states;
    for (const auto& block : bar->CurrentBlocks()) states += block->ExpectedState() ? 'u' : 'd';
    return states;
  }

  test::GameEngine game;
  host::Engine& engine = game.engine;
  HealthbarDiscrete* bar = nullptr;
  HealthSystemLogic::HealthSystem* health = nullptr;
};

TEST_F(HealthbarDiscreteTest, StartsWithOneRaisedBlockPerPointUnderItsRootAndHidden) {
  EXPECT_EQ(States(), "uuuuu");
  EXPECT_FALSE(bar->ExpectedState());
  EXPECT_EQ(BarAlpha(), 0.0f);
  EXPECT_EQ(Block(0).GameObject().Parent()->Name(), "Blocks");
}

// Counted in frames from the hit: the bar is fully visible after 2, the blocks are down at -60
// after 3, their fade ends after 5, and the bar has faded out after 7.
TEST_F(HealthbarDiscreteTest, LosingTwoPointsDropsTheLastTwoBlocksWhileTheBarFadesInThenOut) {
  health->TakeDamage(2.0f);
  EXPECT_EQ(States(), "uuudd");
  engine.RunFrames(1);
  EXPECT_GT(BarAlpha(), 0.0f);
  EXPECT_LT(BarAlpha(), 1.0f);
  engine.RunFrames(1);
  EXPECT_EQ(BarAlpha(), 1.0f) << "faded in over 0.2 s";
  engine.RunFrames(1);
  EXPECT_EQ(BlockY(3), -60.0f);
  EXPECT_EQ(BlockY(4), -60.0f);
  EXPECT_EQ(BlockY(2), 0.0f);
  EXPECT_EQ(BlockAlpha(3), 1.0f) << "the fade follows the fall";
  EXPECT_TRUE(bar->ExpectedState());
  engine.RunFrames(2);
  EXPECT_EQ(BlockAlpha(3), 0.0f);
  EXPECT_FALSE(Block(4).MoveSeq().IsActive());
  EXPECT_FALSE(bar->ExpectedState()) << "the last block settled";
  engine.RunFrames(2);
  EXPECT_EQ(BarAlpha(), 0.0f);
}

struct WholeBlocksCase {
  float health;
  const char* states;
};

class HealthbarDiscreteWholeBlocksTest : public HealthbarDiscreteTest,
                                         public ::testing::WithParamInterface<WholeBlocksCase> {};

// A block stays up only while its whole point is left: 2.9 keeps two blocks and 0.5 keeps none.
TEST_P(HealthbarDiscreteWholeBlocksTest, OnlyWholePointsKeepABlockUp) {
  health->ForcedSetHealth(GetParam().health, true);
  EXPECT_EQ(States(), GetParam().states);
}

INSTANTIATE_TEST_SUITE_P(Cases, HealthbarDiscreteWholeBlocksTest,
                         ::testing::Values(WholeBlocksCase{3.0f, "uuudd"}, WholeBlocksCase{2.9f, "uuddd"},
                                           WholeBlocksCase{0.5f, "ddddd"}, WholeBlocksCase{5.0f, "uuuuu"}));

TEST_F(HealthbarDiscreteTest, LoweringTheMaximumReturnsTheLastBlocksToThePoolAndRaisingItTakesThemBack) {
  // Kept as pointers because the blocks leave the bar without being destroyed, and the pool is
  // expected to hand the same two back, in either order.
  HealthBlock* fourth = &Block(3);
  HealthBlock* fifth = &Block(4);
  health->SetMaxHealth(3.0f, false);
  EXPECT_EQ(bar->CurrentBlocks().size(), 3u);
  for (HealthBlock* returned : {fourth, fifth}) {
    EXPECT_FALSE(returned->GameObject().ActiveSelf());
    EXPECT_EQ(returned->GameObject().Parent()->Name(), "[PooledObj]");
  }
  health->SetMaxHealth(5.0f, false);
  ASSERT_EQ(bar->CurrentBlocks().size(), 5u);
  EXPECT_THAT((std::vector<HealthBlock*>{&Block(3), &Block(4)}), ::testing::UnorderedElementsAre(fourth, fifth));
  EXPECT_EQ(Block(4).GameObject().Parent()->Name(), "Blocks");
}

TEST_F(HealthbarDiscreteTest, AFallingBlockAskedToRiseGoesBackFromWhereItStands) {
  health->ForcedSetHealth(4.0f, true);
  engine.RunFrames(1);
  const float midFall = BlockY(4);
  EXPECT_LT(midFall, 0.0f);
  EXPECT_GT(midFall, -60.0f);
  health->ForcedSetHealth(5.0f, true);
  EXPECT_TRUE(Block(4).ExpectedState());
  // Rising takes the full 0.3 s even from part-way. No fade comes first, because a block still
  // falling has kept its alpha of 1.
  EXPECT_FLOAT_EQ(Block(4).MoveSeq().Duration(), 0.3f) << "a visible block skips the fade";
  engine.RunFrames(1);
  EXPECT_GT(BlockY(4), midFall);
  EXPECT_LT(BlockY(4), 0.0f);
  engine.RunFrames(2);
  EXPECT_EQ(BlockY(4), 0.0f);
}

TEST_F(HealthbarDiscreteTest, AFadingBlockAskedToRiseFadesInOnlyWhatItLost) {
  health->ForcedSetHealth(4.0f, true);
  engine.RunFrames(4);  // down, and half-way through its fade
  const float alpha = BlockAlpha(4);
  EXPECT_GT(alpha, 0.0f);
  EXPECT_LT(alpha, 1.0f);
  health->ForcedSetHealth(5.0f, true);
  // Fading in takes the lost share of 0.2 s, and the rise adds 0.3 s: an alpha of 0.5 gives 0.1 +
  // 0.3 = 0.4 s. Five frames cover even the longest case, 0.5 s.
  EXPECT_FLOAT_EQ(Block(4).MoveSeq().Duration(), 0.2f * (1.0f - alpha) + 0.3f);
  engine.RunFrames(5);
  EXPECT_EQ(BlockAlpha(4), 1.0f);
  EXPECT_EQ(BlockY(4), 0.0f);
}

TEST_F(HealthbarDiscreteTest, AHugeMaximumShowsTheMostBlocksAndSaysSo) {
  // One block per point would mean a billion objects, so the bar stops at its limit. 1e9 is exact
  // as a float, which lets the message be matched digit for digit.
  health->SetMaxHealth(1e9f, true);

  EXPECT_EQ(bar->CurrentBlocks().size(), HealthbarDiscrete::kMostBlocks);
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Warning,
                                "The discrete health bar 'Bar' shows 1000 of 1000000000 health points as blocks."));
  health->SetMaxHealth(3.0f, true);
  EXPECT_EQ(States(), "uuu");
}

TEST_F(HealthbarDiscreteTest, ABlockKindWithoutTemplateAddsNoBlocksAndTheBarGoesOn) {
  // Swapped after loading, so the five blocks already taken stay usable and just the two extra
  // ones for a maximum of 7 cannot be made.
  bar->blockData = &game.KindWithoutTemplate<Quillworks::ObjectPool::PoolableObjectData>(
      "pool/Hollow", "Quillworks::ObjectPool::PoolableObjectData");
  EXPECT_NO_THROW(health->SetMaxHealth(7.0f, false));
  EXPECT_EQ(States(), "uuuuu");
  EXPECT_TRUE(game.log.Contains(host::LogLevel::Error, "The pool kind 'pool/Hollow' has no template"));
  // Current health was left at 5, so one point of damage drops the fifth block.
  health->TakeDamage(1.0f);
  EXPECT_EQ(States(), "uuuud");
}

}  // namespace

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "host/math/Quaternion.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/Transform.h"
#include "support/TestEngine.h"

namespace {

// Replays and the arm64 check compare plays bit for bit: the one-walk placement must give exactly
// what the three separate walks give.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSameBits(host::Vector3 a, host::Vector3 b, const char* what) {
  EXPECT_TRUE(SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z)) << what;
}

class TransformPlacementTest : public ::testing::TestWithParam<int> {
 protected:
  test::TestEngine fixture;
  host::Scene& scene = fixture.engine.Scenes().CreateScene("scenes/Chain");
};

// A chain of the given depth with rotations and uneven scales that do not round evenly.
TEST_P(TransformPlacementTest, AChainsPlacementIsItsPositionRotationAndScaleToTheBit) {
  host::GameObject* at = &scene.CreateGameObject("Root");
  for (int level = 0; level <= GetParam(); ++level) {
    host::Transform& transform = at->Transform();
    const auto step = static_cast<float>(level) + 1.0f;
    transform.SetLocalPosition({0.3f * step, -1.7f / step, 2.1f + 0.01f * step});
    transform.SetLocalRotation(host::Quaternion::Euler({13.0f * step, -7.5f, 29.0f / step}));
    transform.SetLocalScale({1.1f, 0.9f + 0.03f * step, level % 2 == 0 ? 1.3f : -0.7f});
    if (level < GetParam()) at = &at->CreateChild("Below");
  }
  const host::Transform& leaf = at->Transform();

  const host::WorldPlacement placement = leaf.GetWorldPlacement();

  ExpectSameBits(placement.position, leaf.Position(), "position");
  ExpectSameBits(placement.scale, leaf.LossyScale(), "scale");
  const host::Quaternion rotation = leaf.Rotation();
  EXPECT_TRUE(SameBits(placement.rotation.x, rotation.x) && SameBits(placement.rotation.y, rotation.y) &&
              SameBits(placement.rotation.z, rotation.z) && SameBits(placement.rotation.w, rotation.w))
      << "rotation";
}

// A root alone, a short chain, and chains at and past the depth the walk keeps on its stack.
INSTANTIATE_TEST_SUITE_P(Depths, TransformPlacementTest, ::testing::Values(0, 1, 4, 32, 33, 40));

// The transform keeps its own link to its parent's: every way of moving an object must keep it in
// step, or world placements would follow the old parent.
TEST(TransformParentTest, AnObjectsWorldPositionFollowsItsParentThroughEveryMove) {
  test::TestEngine fixture;
  host::Scene& scene = fixture.engine.Scenes().CreateScene("scenes/Parents");
  host::GameObject& left = scene.CreateGameObject("Left");
  left.Transform().SetLocalPosition({-10.0f, 0.0f, 0.0f});
  host::GameObject& right = scene.CreateGameObject("Right");
  right.Transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
  host::GameObject& child = left.CreateChild("Child");
  child.Transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
  const auto expectUnder = [&](const host::GameObject* parent, host::Vector3 position, const char* move) {
    EXPECT_EQ(child.Transform().Parent(), parent != nullptr ? &parent->Transform() : nullptr) << move;
    EXPECT_EQ(child.Transform().Position(), position) << move;
  };
  expectUnder(&left, {-9.0f, 2.0f, 3.0f}, "created under the left one");

  child.SetParent(&right, false);
  expectUnder(&right, {11.0f, 2.0f, 3.0f}, "moved to the right one");

  child.SetParent(nullptr, false);
  expectUnder(nullptr, {1.0f, 2.0f, 3.0f}, "moved to the root");

  host::GameObject& adopted =
      left.AdoptChild(std::make_unique<host::GameObject>(fixture.engine, "Detached"), false);
  adopted.Transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  EXPECT_EQ(adopted.Transform().Parent(), &left.Transform());
  EXPECT_EQ(adopted.Transform().Position(), (host::Vector3{-10.0f, 1.0f, 0.0f}));
}

}  // namespace

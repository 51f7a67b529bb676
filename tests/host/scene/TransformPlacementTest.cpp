#include <gtest/gtest.h>

#include <cstring>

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

}  // namespace

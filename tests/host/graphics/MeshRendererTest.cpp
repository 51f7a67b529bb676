/*
 * Checks a mesh renderer's defaults, the reading of its fields from content data, and its place in
 * the engine's list of enabled renderers. That list follows the state of the component and its
 * object, so the tests switch those and look at the list, without drawing anything. The last test
 * also checks that enabling pooled renderers doesn't make the list allocate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ReadRegisteredFields.h"
#include "host/core/EnabledComponents.h"
#include "host/di/DiContainer.h"
#include "host/graphics/MeshRenderer.h"
#include "host/scene/Scene.h"
#include "support/TestEngine.h"

namespace {

class MeshRendererTest : public ::testing::Test {
 protected:
  bool Listed(const host::MeshRenderer& renderer) {
    const auto& items = engine.Service<host::EnabledComponents<host::MeshRenderer>>().Items();
    // Compares addresses, so other renderers in the list don't affect the answer.
    return std::find(items.begin(), items.end(), &renderer) != items.end();
  }

  test::TestEngine fixture;
  host::Engine& engine = fixture.engine;
  host::GameObject& object = engine.Scenes().CreateScene("scenes/Meshes").CreateGameObject("Body");
};

TEST_F(MeshRendererTest, ANewRendererIsAVisibleWhiteBox) {
  const auto& renderer = object.AddComponent<host::MeshRenderer>();

  EXPECT_EQ(renderer.shape, host::PrimitiveShape::Box);
  EXPECT_EQ(renderer.color, host::Color::White());
  EXPECT_TRUE(renderer.visible);
}

TEST_F(MeshRendererTest, ContentFieldsReachTheRenderer) {
  auto& renderer = object.AddComponent<host::MeshRenderer>();

  // A failed ASSERT inside the helper leaves only the helper. The wrapper ends this test as well,
  // so the checks below don't run on a half-read renderer.
  ASSERT_NO_FATAL_FAILURE(graphics_test::ReadRegisteredFields(
      engine, "host::MeshRenderer", {{"shape", "Capsule"}, {"color", {0.25, 0.5, 0.75, 0.5}}, {"visible", false}},
      renderer));

  EXPECT_EQ(renderer.shape, host::PrimitiveShape::Capsule);
  EXPECT_EQ(renderer.color, (host::Color{0.25f, 0.5f, 0.75f, 0.5f}));
  EXPECT_FALSE(renderer.visible);
}

TEST_F(MeshRendererTest, OnlyEnabledRenderersOnActiveObjectsAreListedForDrawing) {
  auto& renderer = object.AddComponent<host::MeshRenderer>();
  EXPECT_TRUE(Listed(renderer));

  renderer.SetEnabled(false);
  EXPECT_FALSE(Listed(renderer)) << "disabled";
  renderer.SetEnabled(true);
  // The renderer is enabled again before its object is switched off, so the inactive object alone
  // must take it off the list.
  object.SetActive(false);
  EXPECT_FALSE(Listed(renderer)) << "on an inactive object";
  object.SetActive(true);
  EXPECT_TRUE(Listed(renderer));

  host::Destroy(object);
  engine.Tick();
  EXPECT_TRUE(engine.Service<host::EnabledComponents<host::MeshRenderer>>().Items().empty()) << "destroyed";
}

// Pooled objects are built, and injected, inactive with the level and enabled in the frame they are
// taken: the list has room for them by then.
TEST_F(MeshRendererTest, RenderersInjectedInactiveAreListedWithoutTheListGrowing) {
  host::DiContainer container(engine);
  auto& list = engine.Service<host::EnabledComponents<host::MeshRenderer>>();
  // One added by hand, never injected, is destroyed first: it must not use up an announcement.
  host::GameObject& byHand = engine.Scenes().CreateScene("scenes/ByHand").CreateGameObject("ByHand");
  byHand.AddComponent<host::MeshRenderer>();
  host::Destroy(byHand);
  // Completes the destruction before the pooled renderers are made.
  engine.Tick();

  // The parent is switched off first, so the children's renderers are added and injected without
  // being enabled.
  object.SetActive(false);
  std::vector<host::GameObject*> pooled;
  for (int i = 0; i < 3; ++i) {
    host::GameObject& child = object.CreateChild("Pooled");
    child.AddComponent<host::MeshRenderer>();
    container.InjectGameObject(child);
    pooled.push_back(&child);
  }
  // Taken after the injections and before the enabling: a list that has to grow in between moves
  // its items to another address.
  const auto* storage = list.Items().data();
  object.SetActive(true);

  // The same address proves something only if the three renderers really arrived in the list.
  ASSERT_EQ(list.Items().size(), pooled.size());
  EXPECT_EQ(list.Items().data(), storage) << "the list grew when the renderers were enabled";
}

}  // namespace

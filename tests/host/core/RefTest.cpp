/*
 * Checks that a Ref reads as missing as soon as its target is destroyed, before the engine's next
 * Tick releases the memory, and that an empty Ref counts as missing too.
 */
#include <gtest/gtest.h>

#include "host/core/Ref.h"
#include "support/TestEngine.h"

namespace {

// This interface does not derive from Component, so a Ref to it has to learn of the destruction
// through the crate it was made from.
struct Damageable {
  virtual ~Damageable() = default;
  virtual void Hit() = 0;
};

struct Crate final : host::Component, Damageable {
  int hits = 0;
  void Hit() override { ++hits; }
};

TEST(RefTest, ReadsMissingFromTheMomentOfDestroyOnward) {
  test::TestEngine fixture;
  host::GameObject& object = fixture.engine.Scenes().CreateScene("Test").CreateGameObject("Crate");
  Crate& crate = object.AddComponent<Crate>();
  const host::Ref<host::GameObject> objectRef(object);
  const host::Ref<Crate> crateRef(crate);
  const host::Ref<Damageable> asInterface(&crate);
  asInterface->Hit();
  EXPECT_EQ(crate.hits, 1);

  host::Destroy(object);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(crateRef) << "the components go with their object";
  EXPECT_FALSE(asInterface);
  EXPECT_EQ(asInterface.Get(), nullptr);
  EXPECT_THROW(asInterface->Hit(), host::MissingReferenceException);

  fixture.engine.Tick();  // the memory is released now; the refs stay safe to ask
  EXPECT_FALSE(objectRef);
  // A missing ref still remembers its target: it matches the old address although the object is
  // gone.
  EXPECT_TRUE(crateRef.Is(&crate));
}

TEST(RefTest, EmptyRefIsMissing) {
  const host::Ref<Crate> empty;
  EXPECT_FALSE(empty);
  EXPECT_EQ(empty, host::Ref<Crate>(nullptr));
}

}  // namespace

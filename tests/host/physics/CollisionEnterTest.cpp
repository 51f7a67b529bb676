/*
 * Checks when the start of a contact is reported, to which objects and in what order. The fixture
 * builds a small scene, and Listen attaches logs that all write into one shared journal, so the
 * order of reports across objects can be compared. Step empties the journal, runs one engine tick
 * and returns what was written, so an expectation covers that tick alone. Tests change transforms,
 * shapes, layers or enabled states between steps and compare the next journal. The parameterized
 * suites run one scenario over several ways to reshape a collider or remove a body.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "host/math/MathTestSupport.h"
#include "host/physics/Collision.h"

namespace {

using host::Vector3;
using host::physics::Collision;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "<its object> met <the other object>" for every contact that begins.
class ContactLog : public host::Component, public host::physics::ICollisionListener {
 public:
  // Keeps references, not copies, so logs on different objects append to the same two vectors.
  ContactLog(std::vector<std::string>& journal, std::vector<Vector3>& points) : journal_(journal), points_(points) {}

  // Optional extra reaction of a test, such as removing the object or throwing; left empty, the
  // log only records.
  std::function<void(const Collision&)> onEnter;

  // Pushes one entry to each vector per call, so points[i] belongs to journal[i].
  void OnCollisionEnter(const Collision& collision) override {
    journal_.push_back(Name() + " met " + collision.GameObject().Name());
    points_.push_back(collision.point);
    // Runs last, so the contact is already in the journal when the hook throws or removes this
    // object.
    if (onEnter) onEnter(collision);
  }

 private:
  std::vector<std::string>& journal_;
  std::vector<Vector3>& points_;
};

class CollisionEnterTest : public ::testing::Test, public test::PhysicsTestScene {
 public:
  // Any component serves to name the object: a body, a collider or a transform. The log is
  // returned so that a test can set its hook or disable it.
  ContactLog& Listen(host::Component& on) { return on.GameObject().AddComponent<ContactLog>(journal, points); }

  // Clears before the tick, not after, so points can still be read once the step is over. The
  // journal is returned as a copy, which a later step leaves alone.
  std::vector<std::string> Step() {
    journal.clear();
    points.clear();
    engine.Tick();
    return journal;
  }

  std::vector<std::string> journal;
  std::vector<Vector3> points;
};

// The wall's near face is at x = 2.5 and the ball's radius is 0.5, so contact starts when the
// ball's centre reaches x = 2.
TEST_F(CollisionEnterTest, FiresOncePerContactAndAgainOnlyAfterItEndedAndBeganAnew) {
  host::physics::Rigidbody& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  Listen(ball);
  Listen(Box("Wall", {3, 0, 0}, {1, 1, 1}));
  EXPECT_THAT(Step(), IsEmpty());
  // 2 + 0.5 = 2.5 puts the ball's surface exactly on the face: touching without overlapping
  // already counts as contact.
  ball.Transform().SetPosition({2, 0, 0});
  EXPECT_THAT(Step(), ElementsAre("Ball met Wall", "Wall met Ball"));
  EXPECT_TRUE(host::test::Near(points.at(0), {2.5f, 0, 0}));
  // Both sides are told the same point, compared exactly because no separate result is expected
  // for each.
  EXPECT_EQ(points.at(1), points.at(0));
  ball.Transform().SetPosition({2.2f, 0, 0});
  EXPECT_THAT(Step(), IsEmpty()) << "the contact goes on";
  // The step spent apart is what ends the contact; the end itself writes nothing. Without it the
  // move to 2.3 would merely continue the old contact.
  ball.Transform().SetPosition({0, 0, 0});
  EXPECT_THAT(Step(), IsEmpty());
  ball.Transform().SetPosition({2.3f, 0, 0});
  EXPECT_THAT(Step(), ElementsAre("Ball met Wall", "Wall met Ball"));
}

// The arm's sphere ends at x = 1 + 0.5 = 1.5, just where the post begins. The collider's own
// object hears first, then the object of its body, then the other side. The post is told of the
// arm, which holds the collider, and not of the root.
TEST_F(CollisionEnterTest, ChildCollidersOfABodyAreHeardOnTheirObjectAndOnTheBodysObject) {
  host::GameObject& root = Object("Root", {0, 0, 0});
  root.AddComponent<host::physics::Rigidbody>();
  host::GameObject& arm = root.CreateChild("Arm");
  arm.Transform().SetLocalPosition({1, 0, 0});
  arm.AddComponent<host::physics::SphereCollider>().SetRadius(0.5f);
  Listen(root.Transform());
  Listen(arm.Transform());
  Listen(Sphere("Post", {2, 0, 0}, 0.5f));
  EXPECT_THAT(Step(), ElementsAre("Arm met Post", "Root met Post", "Post met Arm"));
}

// A collider that changes bodies is tested as part of its new one, in both directions.
TEST_F(CollisionEnterTest, AChildColliderGivenABodyOfItsOwnMeetsItsFormerBody) {
  host::GameObject& root = Object("Root", {0, 0, 0});
  root.AddComponent<host::physics::Rigidbody>();
  root.AddComponent<host::physics::SphereCollider>().SetRadius(0.5f);
  host::GameObject& arm = root.CreateChild("Arm");
  // Centres 0.8 apart with radii of 0.5 overlap by 0.2, so sharing a body is the one thing that
  // keeps this pair silent.
  arm.Transform().SetLocalPosition({0.8f, 0, 0});
  arm.AddComponent<host::physics::SphereCollider>().SetRadius(0.5f);
  Listen(arm.Transform());
  EXPECT_THAT(Step(), IsEmpty()) << "one body's colliders never meet each other";
  // The nearest body takes the collider over from the root's, which turns an ignored pair into a
  // contact though nothing moved. The root has no log, so one entry is expected and not two.
  host::physics::Rigidbody& armBody = arm.AddComponent<host::physics::Rigidbody>();
  EXPECT_THAT(Step(), ElementsAre("Arm met Root"));
  armBody.SetEnabled(false);
  EXPECT_THAT(Step(), IsEmpty()) << "back with the root's body, the contact ended";
  // Taking the collider back must begin a new contact, which shows that the earlier one was really
  // dropped and not just kept quiet.
  armBody.SetEnabled(true);
  EXPECT_THAT(Step(), ElementsAre("Arm met Root"));
}

// Left by its body, a collider is static: a body added after it still meets it.
TEST_F(CollisionEnterTest, ACollidersFormerBodyLeavesItAStaticThatLaterBodiesMeet) {
  host::physics::Rigidbody& crate = Ball("Crate", {0, 0, 0}, 0.5f);
  // Disabled before the first step and before the other ball exists, so the crate is never stepped
  // as a body here.
  crate.SetEnabled(false);
  // The 0.8 between the centres is less than the radii's sum of 1. The crate carries no log, hence
  // the single entry.
  Listen(Ball("Ball", {0.8f, 0, 0}, 0.5f));
  EXPECT_THAT(Step(), ElementsAre("Ball met Crate"));
}

// Both sides are bodies, so the pair could be found from either one. It must still be a single
// contact, told once to each side, and the second step adds nothing while it lasts.
TEST_F(CollisionEnterTest, TwoBodiesTouchingEachHearItOnce) {
  Listen(Ball("A", {0, 0, 0}, 0.5f));
  Listen(Ball("B", {0.8f, 0, 0}, 0.5f));
  EXPECT_THAT(Step(), ElementsAre("A met B", "B met A"));
  EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(CollisionEnterTest, TriggersAndLayersThatDoNotCollideBeginNoContact) {
  // Set before the first step, so the pair of layers is already barred when the overlap is first
  // examined.
  world.Settings().SetLayersCollide(8, 9, false);
  host::physics::Rigidbody& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  ball.GameObject().SetLayer(8);
  Listen(ball);
  // Both boxes reach the ball's centre, the trigger spanning z from 0 to 1 and the other y from 0
  // to 1. Distance therefore cannot explain the silence.
  Box("Trigger", {0, 0, 0.5f}, {1, 1, 1}).SetIsTrigger(true);
  Box("Apart", {0, 0.5f, 0}, {1, 1, 1}).GameObject().SetLayer(9);
  EXPECT_THAT(Step(), IsEmpty());
  // Allowing the layers begins the contact in the next step without any movement, while the
  // trigger stays silent.
  world.Settings().SetLayersCollide(8, 9, true);
  EXPECT_THAT(Step(), ElementsAre("Ball met Apart"));
}

// A trigger on a body reaches out to nothing, as a trigger standing still is reached by nothing.
TEST_F(CollisionEnterTest, ABodysTriggerBeginsNoContact) {
  host::physics::Rigidbody& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  Listen(ball);
  ball.GetComponent<host::physics::SphereCollider>()->SetIsTrigger(true);
  Listen(Sphere("Post", {0.9f, 0, 0}, 0.5f));
  EXPECT_THAT(Step(), IsEmpty());
  // The spheres overlapped all along, 0.9 apart with radii adding up to 1, so clearing the flag is
  // enough to begin the contact.
  ball.GetComponent<host::physics::SphereCollider>()->SetIsTrigger(false);
  EXPECT_THAT(Step(), ElementsAre("Ball met Post", "Post met Ball"));
}

// One way to change a collider in place. make adds it too small or too far off to reach the post,
// and reshape then changes that same collider until it does. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct ReshapeCase {
  const char* name;
  std::function<void(host::GameObject&)> make;
  std::function<void(host::GameObject&)> reshape;
  friend void PrintTo(const ReshapeCase& c, std::ostream* out) { *out << c.name; }
};

class CollisionEnterReshapeTest : public CollisionEnterTest, public ::testing::WithParamInterface<ReshapeCase> {};

// A body's collider resized or moved on its object reaches as far as its new shape does, in the very
// next step: its object has not moved.
TEST_P(CollisionEnterReshapeTest, ABodysColliderChangedInPlaceMeetsWhatItsNewShapeReaches) {
  host::GameObject& body = Object("Body", {0, 0, 0});
  body.AddComponent<host::physics::Rigidbody>();
  GetParam().make(body);
  Listen(body.Transform());
  Listen(Sphere("Post", {2, 0, 0}, 0.5f));
  // This step lets the world take in the old shape first; otherwise the new one could be picked up
  // simply because the collider was new.
  EXPECT_THAT(Step(), IsEmpty());
  GetParam().reshape(body);
  EXPECT_THAT(Step(), ElementsAre("Body met Post", "Post met Body"));
}

// Requires that make has added a collider of this type, since the pointer is dereferenced
// unchecked.
template <class Shape>
Shape& ShapeOf(host::GameObject& body) {
  return *body.GetComponent<Shape>();
}

// The post's near side is at x = 1.5. The reshaped colliders reach 1.6 (grown sphere), 1.2 + 0.5 =
// 1.7 (moved sphere), 3.2 / 2 = 1.6 (box) and 3.2 / 2 = 1.6 (capsule), while before the change
// each stops at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Collision, CollisionEnterReshapeTest,
    ::testing::Values(
        ReshapeCase{"SphereGrown",
                    [](host::GameObject& body) { body.AddComponent<host::physics::SphereCollider>().SetRadius(0.5f); },
                    [](host::GameObject& body) { ShapeOf<host::physics::SphereCollider>(body).SetRadius(1.6f); }},
        ReshapeCase{"SphereMovedOnItsObject",
                    [](host::GameObject& body) { body.AddComponent<host::physics::SphereCollider>().SetRadius(0.5f); },
                    [](host::GameObject& body) { ShapeOf<host::physics::SphereCollider>(body).SetCenter({1.2f, 0, 0}); }},
        ReshapeCase{"BoxWidened",
                    [](host::GameObject& body) { body.AddComponent<host::physics::BoxCollider>().SetSize({1, 1, 1}); },
                    [](host::GameObject& body) { ShapeOf<host::physics::BoxCollider>(body).SetSize({3.2f, 1, 1}); }},
        ReshapeCase{"CapsuleTurnedTowardsIt",
                    [](host::GameObject& body) {
                      // Until it is turned, the capsule's length does not lie along x, so it
                      // reaches sideways by its radius alone.
                      auto& capsule = body.AddComponent<host::physics::CapsuleCollider>();
                      capsule.SetRadius(0.5f);
                      capsule.SetHeight(3.2f);
                    },
                    [](host::GameObject& body) {
                      ShapeOf<host::physics::CapsuleCollider>(body).SetDirection(host::physics::CapsuleDirection::X);
                    }}),
    [](const ::testing::TestParamInfo<ReshapeCase>& c) { return std::string(c.param.name); });

// Bodies leave in any order; the ones left are still followed where they go.
TEST_F(CollisionEnterTest, TheBodiesLeftAfterOthersLeaveStillMeetWhatTheyReach) {
  std::vector<host::physics::Rigidbody*> balls;
  float x = 0.0f;
  // x grows before it is used, so the balls stand at 3, 6, 9 and 12, too far apart to meet and 5
  // above the post.
  for (const char* name : {"A", "B", "C", "D"}) balls.push_back(&Ball(name, {x += 3.0f, 5, 0}, 0.5f));
  for (host::physics::Rigidbody* ball : balls) Listen(*ball);
  Listen(Sphere("Post", {0, 0, 0}, 0.5f));
  EXPECT_THAT(Step(), IsEmpty());
  // The first and third leave, one deactivated and one destroyed, so those that stay come from the
  // middle and the end of the order in which they were added.
  balls[0]->GameObject().SetActive(false);
  host::Destroy(balls[2]->GameObject());
  // Each stops 0.9 from the post, on opposite sides. They are 1.8 from one another, so they touch
  // the post but not each other.
  balls[1]->Transform().SetPosition({0.9f, 0, 0});
  balls[3]->Transform().SetPosition({-0.9f, 0, 0});
  EXPECT_THAT(Step(), ElementsAre("B met Post", "Post met B", "D met Post", "Post met D"));
}

// A way for an object to leave the world from inside its own contact callback.
struct RemovalCase {
  const char* name;
  std::function<void(host::GameObject&)> remove;
  friend void PrintTo(const RemovalCase& c, std::ostream* out) { *out << c.name; }
};

class CollisionEnterRemovalTest : public CollisionEnterTest, public ::testing::WithParamInterface<RemovalCase> {};

// Like a projectile that leaves on its first contact: its later contacts of the same step are gone.
TEST_P(CollisionEnterRemovalTest, BodyRemovedByItsFirstContactHearsNoLaterOne) {
  host::physics::Rigidbody& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  // The removal happens while the step is still handing out its contacts, so the reports that
  // follow must cope with a body that has just gone.
  Listen(ball).onEnter = [&](const Collision&) { GetParam().remove(ball.GameObject()); };
  Listen(Sphere("First", {0.9f, 0, 0}, 0.5f));
  Listen(Sphere("Second", {-0.9f, 0, 0}, 0.5f));
  // The first post still hears its half of the contact already being told. The second also
  // overlaps the ball, yet neither side of that contact is reported.
  EXPECT_THAT(Step(), ElementsAre("Ball met First", "First met Ball"));
  EXPECT_THAT(Step(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Collision, CollisionEnterRemovalTest,
    ::testing::Values(RemovalCase{"Deactivated", [](host::GameObject& object) { object.SetActive(false); }},
                      RemovalCase{"Destroyed", [](host::GameObject& object) { host::Destroy(object); }}),
    [](const ::testing::TestParamInfo<RemovalCase>& c) { return std::string(c.param.name); });

// The log writes its entry before calling the hook, so the ball's line appears despite the
// exception. The error is caught per listener and logged with the object's name, and the post's
// turn still comes.
TEST_F(CollisionEnterTest, ListenerExceptionIsLoggedAndTheOtherSideStillHears) {
  host::physics::Rigidbody& ball = Ball("Ball", {0, 0, 0}, 0.5f);
  Listen(ball).onEnter = [](const Collision&) { throw std::runtime_error("boom"); };
  Listen(Sphere("Post", {0.9f, 0, 0}, 0.5f));
  EXPECT_THAT(Step(), ElementsAre("Ball met Post", "Post met Ball"));
  EXPECT_TRUE(fixture.log.Contains(host::LogLevel::Error, "Unhandled error in OnCollisionEnter of 'Ball': boom"));
}

TEST_F(CollisionEnterTest, DisabledListenersHearNothing) {
  ContactLog& ballLog = Listen(Ball("Ball", {0, 0, 0}, 0.5f));
  // Disables just the log, not the ball or its collider, so the contact still forms and the post
  // hears of it.
  ballLog.SetEnabled(false);
  Listen(Sphere("Post", {0.9f, 0, 0}, 0.5f));
  EXPECT_THAT(Step(), ElementsAre("Post met Ball"));
}

TEST_F(CollisionEnterTest, NoContactBeginsWhileGameTimeStandsStill) {
  Listen(Ball("Ball", {0, 0, 0}, 0.5f));
  Sphere("Post", {0.9f, 0, 0}, 0.5f);
  engine.Time().SetTimeScale(0);
  // The engine does tick here, but with a time scale of zero the overlap is not examined. The
  // contact is held over, not lost: it begins in the first step after time runs again.
  EXPECT_THAT(Step(), IsEmpty());
  engine.Time().SetTimeScale(1);
  EXPECT_THAT(Step(), ElementsAre("Ball met Post"));
}

// A pool's idle balls, inactive while their scene loads, enabled all at once on top of one another and
// of the posts: as many contacts as the scene's colliders can form, held in the room made at the load.
TEST_F(CollisionEnterTest, ALoadedSceneHasRoomForEveryContactItsCollidersCanForm) {
  engine.Scenes().RegisterScene("Pooled", [this](host::Scene& pooled) {
    for (const char* name : {"Post", "Pillar"}) {
      // The spheres keep their default place and size, so both posts and all three balls coincide
      // at the origin.
      Listen(pooled.CreateGameObject(name).AddComponent<host::physics::SphereCollider>());
    }
    host::GameObject& idle = pooled.CreateGameObject("Idle");
    // Switched off before the children exist, so the balls' bodies and colliders are never active
    // during the load.
    idle.SetActive(false);
    for (const char* name : {"A", "B", "C"}) {
      host::GameObject& ball = idle.CreateChild(name);
      ball.AddComponent<host::physics::Rigidbody>();
      Listen(ball.AddComponent<host::physics::SphereCollider>());
    }
  });
  engine.Scenes().LoadSceneAsync("Pooled", host::LoadSceneMode::Additive);
  // The load completes within this step, and the two posts are silent because neither has a body.
  EXPECT_THAT(Step(), IsEmpty());
  // Read while the balls are still inactive, so the room must already count them.
  const std::size_t room = world.ContactCapacity();
  // Three pairs among the balls plus 3 x 2 between balls and posts make 9. The two posts, both
  // static, form no pair.
  EXPECT_GE(room, 9u) << "three balls on one another and on two posts";

  // Root 2 is "Idle", created after the two posts.
  engine.Scenes().FindSceneByPath("Pooled")->Root(2).SetActive(true);
  // Each of the 9 contacts is written by both of its sides, giving 18 entries.
  EXPECT_EQ(Step().size(), 18u);
  EXPECT_EQ(world.ContactCapacity(), room);
}

}  // namespace

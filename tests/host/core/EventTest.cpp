/*
 * Checks in which order an Event calls its handlers, and how adding, removing, clearing, throwing
 * or destroying an owner changes later calls. Handlers mostly write a text into the fixture's
 * journal, so one comparison shows who was called, in what order and with which value. GoogleTest
 * builds a new fixture object per test, so a test starts with no subscribers and an empty journal.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/core/Event.h"
#include "support/TestEngine.h"

namespace {

using ::testing::ElementsAre;

struct Listener {
  std::vector<std::string>* journal;
  std::string name;
  // The entry joins name and value: listener "b" hearing 1 writes "b1".
  void Heard(int value) { journal->push_back(name + std::to_string(value)); }
  void Other(int value) { journal->push_back(name + "other" + std::to_string(value)); }
};

class EventTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;
  Listener a{&journal, "a"};
  Listener b{&journal, "b"};
  Listener c{&journal, "c"};
  host::Event<int> event;
};

TEST_F(EventTest, RaisesInOrderOfSubscriptionAndAnEmptyListIsFine) {
  event.Raise(0);
  event.Add(&b, &Listener::Heard);
  event.Add(&a, &Listener::Heard);
  event.Add(&a, &Listener::Other);
  event.Raise(1);
  EXPECT_THAT(journal, ElementsAre("b1", "a1", "aother1"));
}

// The list is a, b, a. Taking out the last a leaves a, b and gives "a1", "b1"; taking out the
// first would give "b1", "a1".
TEST_F(EventTest, RemoveTakesTheLastEntryOfThatOwnerAndMethod) {
  event.Add(&a, &Listener::Heard);
  event.Add(&b, &Listener::Heard);
  event.Add(&a, &Listener::Heard);
  EXPECT_TRUE(event.Remove(&a, &Listener::Heard));
  // Owner and method must both match: c was not subscribed at all, and b is subscribed with Heard,
  // not Other.
  EXPECT_FALSE(event.Remove(&c, &Listener::Heard));
  EXPECT_FALSE(event.Remove(&b, &Listener::Other));
  event.Raise(1);
  EXPECT_THAT(journal, ElementsAre("a1", "b1"));
}

TEST_F(EventTest, KeyedLambdaIsRemovedByItsKey) {
  int key = 0;
  event.Add(&key, [&](int v) { journal.push_back("lambda" + std::to_string(v)); });
  event.Add(&a, &Listener::Heard);
  EXPECT_FALSE(event.Remove(&a)) << "a key removes lambdas only";
  EXPECT_TRUE(event.Remove(&key));
  event.Raise(2);
  EXPECT_THAT(journal, ElementsAre("a2"));
}

TEST_F(EventTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
  int key = 0;
  // The handler changes the list while it is being raised, and even removes itself. The running
  // raise keeps the entries it began with, so b still hears 1; after it only c is left.
  event.Add(&key, [&](int) {
    event.Remove(&b, &Listener::Heard);
    event.Add(&c, &Listener::Heard);
    event.Remove(&key);
  });
  event.Add(&b, &Listener::Heard);
  event.Raise(1);
  EXPECT_THAT(journal, ElementsAre("b1")) << "the removed handler still hears this raise, the added one does not";
  journal.clear();
  event.Raise(2);
  EXPECT_THAT(journal, ElementsAre("c2"));
}

TEST_F(EventTest, NestedRaiseSeesChangesMadeBeforeIt) {
  int key = 0;
  bool nested = false;
  event.Add(&key, [&](int v) {
    // This lambda is still subscribed when it raises the event itself, so without the flag it
    // would call itself without end.
    if (nested) return;
    nested = true;
    event.Remove(&b, &Listener::Heard);
    event.Add(&c, &Listener::Heard);
    event.Raise(v + 10);
  });
  event.Add(&b, &Listener::Heard);
  event.Raise(1);
  // The inner raise carries 1 + 10 and finishes before the outer one reaches b. The inner one
  // knows c but not b, the outer one b but not c.
  EXPECT_THAT(journal, ElementsAre("c11", "b1"));
}

TEST_F(EventTest, SnapshotRaisesTheSubscribersItWasTakenWith) {
  event.Add(&a, &Listener::Heard);
  event.Add(&b, &Listener::Heard);
  const auto snapshot = event.Snapshot();
  event.Clear();
  event.Add(&c, &Listener::Heard);
  snapshot.Raise(1);
  EXPECT_THAT(journal, ElementsAre("a1", "b1"));
}

TEST_F(EventTest, SnapshotHoldsMoreThanItsInlineCapacity) {
  std::vector<Listener> many;
  for (int i = 0; i < 6; ++i) many.push_back({&journal, "l" + std::to_string(i) + "-"});
  // Subscribing waits until the vector is full, because growth would move the listeners and leave
  // the event with stale addresses.
  for (Listener& listener : many) event.Add(&listener, &Listener::Heard);
  event.Snapshot().Raise(7);
  EXPECT_THAT(journal, ElementsAre("l0-7", "l1-7", "l2-7", "l3-7", "l4-7", "l5-7"));
}

TEST_F(EventTest, OnceOnlyListRunsEachSubscriberOnceAndKeepsThoseAddedDuringTheRaise) {
  int key = 0;
  event.Add(&key, [&](int) { event.Add(&c, &Listener::Heard); });
  event.Add(&a, &Listener::Heard);
  const auto landed = event.Snapshot();
  // Clearing before the raise is what keeps c: the snapshot's handler adds it to the emptied
  // event, so c misses 1 and hears 2.
  event.Clear();
  landed.Raise(1);
  event.Raise(2);
  EXPECT_THAT(journal, ElementsAre("a1", "c2"));
}

TEST_F(EventTest, AnExceptionFromAHandlerLeavesTheListUsable) {
  int key = 0;
  event.Add(&key, [](int) { throw std::runtime_error("handler failed"); });
  event.Add(&a, &Listener::Heard);
  EXPECT_THROW(event.Raise(1), std::runtime_error);
  // The throwing handler stays subscribed after the exception. Left in, it would throw again in
  // the next raise before a is reached.
  event.Remove(&key);
  event.Raise(2);
  EXPECT_THAT(journal, ElementsAre("a2"));
  EXPECT_EQ(event.Count(), 1);
}

TEST_F(EventTest, HandlersOfDestroyedHostObjectsAreDropped) {
  struct Hearing : host::Component {
    int heard = 0;
    void Heard(int) { ++heard; }
  };
  test::TestEngine fixture;
  host::GameObject& object = fixture.engine.Scenes().CreateScene("Test").CreateGameObject("Listener");
  Hearing& hearing = object.AddComponent<Hearing>();
  event.Add(&hearing, &Hearing::Heard);
  int key = 0;
  event.Add(&object, [&](int) { journal.push_back("object lambda"); });
  event.Add(&key, [&](int) { journal.push_back("plain lambda"); });
  event.Raise(1);
  host::Destroy(object);
  event.Raise(2);
  // No Tick runs after Destroy, so the component can still be read here. Its count stays at 1
  // because the second raise skipped it.
  EXPECT_EQ(hearing.heard, 1);
  EXPECT_THAT(journal, ElementsAre("object lambda", "plain lambda", "plain lambda"));
  EXPECT_EQ(event.Count(), 1);
}

}  // namespace

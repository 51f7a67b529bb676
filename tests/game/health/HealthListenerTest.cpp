/*
 * Checks which health a listener comes to follow and when its two hooks run, using a small tree of
 * game objects. The unit stays inactive while health systems and the listener are attached;
 * activating it makes the listener search and initialise. The probe writes both hooks to a journal
 * owned by the fixture, and the tests read that journal, the followed health and the error log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/health/HealthSystemListener.h"
#include "support/TestEngine.h"

namespace {

using HealthSystemLogic::HealthSystem;
using ::testing::ElementsAre;

// Journals its initialisations and deinitialisations with the name of the followed health.
class ProbeListener : public HealthSystemLogic::Listeners::HealthSystemListener {
 public:
  using HealthSystemListener::_autoInitialize;
  std::vector<std::string>* journal = nullptr;

 protected:
  // Both hooks read the followed health, so it must be set before this one runs and still be set
  // while Deinitialize runs.
  void Initialize() override { journal->push_back("init " + HealthSystem()->GameObject().Name()); }
  void Deinitialize() override { journal->push_back("deinit " + HealthSystem()->GameObject().Name()); }
  bool TakesFrameSteps() const override { return false; }
};

// A unit holding a "Listener" child, which holds an active "Below" and an inactive "Hidden" child.
class HealthListenerTest : public ::testing::Test {
 protected:
  // Inactivity holds the listener back until Listen() has filled in its fields. Hidden has its own
  // inactive flag and keeps it when the unit is activated.
  HealthListenerTest() {
    unit.SetActive(false);
    hidden.SetActive(false);
  }

  HealthSystem& HealthOn(host::GameObject& object) { return object.AddComponent<HealthSystem>(); }
  // Adds the listener and activates the unit, which creates it.
  ProbeListener& Listen(bool autoInitialize = true) {
    auto& listener = holder.AddComponent<ProbeListener>();
    listener._autoInitialize = autoInitialize;
    // Has to precede the activation, because Initialize writes through this pointer while the unit
    // is being activated.
    listener.journal = &journal;
    unit.SetActive(true);
    return listener;
  }
  bool Complained() const { return fixture.log.Contains(host::LogLevel::Error, "There`s no HealthSystem for Listener!"); }

  test::TestEngine fixture;
  std::vector<std::string> journal;
  // Members are built in declaration order, and each of these four objects is created from one
  // declared above it.
  host::GameObject& unit = fixture.engine.Scenes().CreateScene("Test").CreateGameObject("Unit");
  host::GameObject& holder = unit.CreateChild("Listener");
  host::GameObject& below = holder.CreateChild("Below");
  host::GameObject& hidden = holder.CreateChild("Hidden");
};

struct SearchCase {
  const char* name;
  std::vector<const char*> holders;
  const char* found;
};

class HealthListenerSearchTest : public HealthListenerTest, public ::testing::WithParamInterface<SearchCase> {
 protected:
  host::GameObject& Named(const std::string& name) {
    for (host::GameObject* object : {&unit, &holder, &below, &hidden}) {
      if (object->Name() == name) return *object;
    }
    throw std::runtime_error("no object " + name);
  }
};

TEST_P(HealthListenerSearchTest, OwnObjectThenActiveDescendantsThenAncestors) {
  // Health is attached in the listed order. In OwnFirst the listener's own object comes last and
  // still wins, so the order of attachment does not decide.
  for (const char* name : GetParam().holders) HealthOn(Named(name));
  ProbeListener& listener = Listen();
  EXPECT_THAT(journal, ElementsAre(std::string("init ") + GetParam().found));
  EXPECT_EQ(listener.HealthSystem(), Named(GetParam().found).GetComponent<HealthSystem>());
}

// With health on Unit and Hidden, the search skips Hidden because it is inactive and climbs to the
// unit.
INSTANTIATE_TEST_SUITE_P(Cases, HealthListenerSearchTest,
                         ::testing::Values(SearchCase{"OwnFirst", {"Unit", "Hidden", "Below", "Listener"}, "Listener"},
                                           SearchCase{"DescendantBeforeAncestor", {"Unit", "Below"}, "Below"},
                                           SearchCase{"UnitPastAnInactiveChild", {"Unit", "Hidden"}, "Unit"}),
                         [](const ::testing::TestParamInfo<SearchCase>& c) { return std::string(c.param.name); });

TEST_F(HealthListenerTest, AFailedSearchComplainsInitialisesNothingAndItsDestructionCallsNothing) {
  Listen();
  EXPECT_TRUE(Complained());
  host::Destroy(unit);
  fixture.engine.Tick();
  EXPECT_TRUE(journal.empty());
}

TEST_F(HealthListenerTest, DestructionDeinitialisesTheFollowedHealth) {
  HealthOn(unit);
  Listen();
  // Destroys the listener's object alone, so the unit and its health outlive the Deinitialize call
  // that reads the name.
  host::Destroy(holder);
  fixture.engine.Tick();
  EXPECT_THAT(journal, ElementsAre("init Unit", "deinit Unit"));
}

TEST_F(HealthListenerTest, WithoutAutoInitialisationOnlySetHealthSystemInitialisesAndSearchesStayOff) {
  HealthSystem& own = HealthOn(holder);
  HealthSystem& other = HealthOn(unit);
  ProbeListener& listener = Listen(false);
  EXPECT_TRUE(journal.empty());
  listener.SetHealthSystem(&other);
  // Setting null deinitialises the health followed so far, hence the second entry. The later
  // InvokeInitialize adds none, although the listener's own object carries a health.
  listener.SetHealthSystem(nullptr);
  EXPECT_THAT(journal, ElementsAre("init Unit", "deinit Unit"));
  EXPECT_TRUE(Complained()) << "its own health is no longer looked for";
  EXPECT_EQ(listener.HealthSystem(), nullptr);
  listener.InvokeInitialize();
  EXPECT_EQ(journal.size(), 2u);
  listener.SetHealthSystem(&own);
  EXPECT_EQ(journal.back(), "init Listener");
}

}  // namespace

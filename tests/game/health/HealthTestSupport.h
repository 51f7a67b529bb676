/*
 * Gives health tests a running engine with one health system and turns its events into short
 * texts, so that whole sequences can be compared. Construction subscribes, runs the first frame
 * and then empties the journal, which leaves a unit at full health.
 */
#pragma once

#include <string>
#include <vector>

#include "game/health/HealthSystem.h"
#include "support/TestEngine.h"

namespace test {

// A started health system of a given maximum, with every event written to a journal.
struct HealthFixture {
  explicit HealthFixture(float maxHealth = 10.0f)
      : object(fixture.engine.Scenes().CreateScene("Test").CreateGameObject("Unit")),
        health(object.AddComponent<HealthSystemLogic::HealthSystem>()) {
    health.SetMaxHealth(maxHealth);
    Listen();
    fixture.engine.Tick();
    journal.clear();
  }

  // The callbacks capture this, so the fixture must stay where it was built. The journal's address
  // serves as the subscriber key.
  void Listen() {
    health.OnHealthChanged.Add(&journal, [this] { journal.push_back("changed " + Amount(health.CurrentHealth())); });
    health.OnMaxHealthChanged.Add(&journal, [this] { journal.push_back("max changed"); });
    health.OnDamaged.Add(&journal,
                         [this](HealthAffectInfo& info) { journal.push_back("damaged " + Amount(info.Amount())); });
    health.OnHealed.Add(&journal,
                        [this](HealthAffectInfo& info) { journal.push_back("healed " + Amount(info.Amount())); });
    health.OnDied.Add(&journal, [this](HealthAffectInfo&) { journal.push_back("died"); });
    health.OnRevived.Add(&journal, [this] { journal.push_back("revived"); });
    health.OnInited.Add(&journal, [this] { journal.push_back("inited"); });
  }

  static std::string Amount(float value) {
    std::string text = std::to_string(value);
    // For 10 the text is "10.000000"; stripping stops at the point, which protects the zero of 10,
    // and the point goes next. 2.5 stays "2.5".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

  TestEngine fixture;
  host::GameObject& object;
  HealthSystemLogic::HealthSystem& health;
  std::vector<std::string> journal;
};

}  // namespace test

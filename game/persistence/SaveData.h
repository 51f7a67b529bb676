#pragma once

#include <string>

#include "game/persistence/SubDatas.h"
#include "host/core/SerializableDictionary.h"

namespace Tallowick::Strongbox {

// All of the player's progress, in the order it is stored.
class SaveData {
 public:
  host::SerializableDictionary<std::string, int> resources;  // persistent amount per resource name
  int lastLevel = 0;
  SubDatas::LevelInfo LevelData;
  SubDatas::TutorialInfo Tutorial;
  SubDatas::SettingsInfo Settings;

  // Adds or replaces the amount, then writes the save at once.
  void SetResourceValue(const std::string& id, int value);

  template <class Self, class Visit>
  static void VisitMembers(Self& self, Visit&& visit) {
    visit("resources", self.resources);
    visit("lastLevel", self.lastLevel);
    visit("LevelData", self.LevelData);
    visit("Tutorial", self.Tutorial);
    visit("Settings", self.Settings);
  }
};

}  // namespace Tallowick::Strongbox

#pragma once

#include <string>
#include <vector>

namespace Tallowick::Strongbox::SubDatas {

struct LevelInfo {
  int LevelIndex = 0;  // levels won so far

  template <class Self, class Visit>
  static void VisitMembers(Self& self, Visit&& visit) {
    visit("LevelIndex", self.LevelIndex);
  }
  // A count of wins is never negative; a file that says so is damaged.
  template <class Check>
  void CheckValues(Check&& check) const {
    check("LevelIndex", LevelIndex >= 0);
  }
};

struct TutorialInfo {
  std::vector<std::string> completed;  // tutorial identifiers in order of completion

  template <class Self, class Visit>
  static void VisitMembers(Self& self, Visit&& visit) {
    visit("completed", self.completed);
  }
};

struct SettingsInfo {
  bool isVibrationAllowed = true;
  bool isSoundOn = true;
  int soundVolumePercent = 100;  // read within 0..100: a setting out of range is no reason to lose the progress
  bool isMusicOn = true;

  template <class Self, class Visit>
  static void VisitMembers(Self& self, Visit&& visit) {
    visit("isVibrationAllowed", self.isVibrationAllowed);
    visit("isSoundOn", self.isSoundOn);
    visit("soundVolumePercent", self.soundVolumePercent);
    visit("isMusicOn", self.isMusicOn);
  }
};

}  // namespace Tallowick::Strongbox::SubDatas

#pragma once

#include <string>
#include <vector>

#include "game/battle/ILevelEnemySettingsSource.h"
#include "game/flow/IBindsInterfaces.h"
#include "game/flow/LevelData.h"
#include "game/flow/services/ILevelLoadNotices.h"
#include "game/persistence/SubDatas.h"
#include "host/core/Event.h"
#include "host/scene/Component.h"

namespace host::content {
class TypeRegistry;
}

// Plays the levels in the designer's order: loads a level's scene, reloads the active one for a
// restart, and tells which level is played. Stands on an object kept across loads, so its load
// routine outlives the scene it replaces.
class LevelManager : public host::Component,
                     public ILevelEnemySettingsSource,
                     public ILevelLoadNotices,
                     public IBindsInterfaces {
 public:
  // -1 and negative numbers give the first level; others wrap around the list. An empty list
  // throws std::out_of_range and loads nothing.
  void LoadLevel(int number);
  // The level after the active scene's, wrapping; the first one from a scene outside the list.
  void LoadNextLevel();
  void RestartLevel(bool isManualByUser);
  // One more level won: the saved index grows by one and the save is written.
  void PrepareForNextLevel();

  // The saved level index: levels won so far.
  int GetCurrentLevelNumber() const;
  int GetCurrentLevelNumberReadable() const;
  // Position of the active scene in the list, or -1.
  int GetCurrentSceneNumber() const;
  // None for a scene outside the list.
  const LevelData* GetCurrentLevelData() const;
  const LevelEnemySettings* GetCurrentLevelEnemySettings() override;

  // Empty while no scene is active.
  std::string CurrentScenePath() const;
  Tallowick::Strongbox::SubDatas::LevelInfo& LastLevel() const;

  bool IsRestartingLevel() const { return isRestartingLevel; }
  void SetIsRestartingLevel(bool value) { isRestartingLevel = value; }

  void BindInterfaces(host::DiContainer& container) override;

  static void RegisterType(host::content::TypeRegistry& registry);

  std::vector<const LevelData*> levelDatas;
  host::Event<> OnLevelStartPreLoad;
  host::Event<>& LevelStartPreLoad() override { return OnLevelStartPreLoad; }
  host::Event<> OnLevelStart;

 protected:
  bool TakesFrameSteps() const override { return false; }

 private:
  // Throws std::out_of_range for an empty list.
  int LevelCount() const;
  const LevelData& LevelAt(int index) const;
  host::Routine LoadRoutine(std::string path);

  bool isRestartingLevel = false;
};

/*
 * Turns level numbers into scene loads and reads the current level back from the active scene's
 * path. Loads and restarts both end in one routine, which raises an event before it starts and
 * another once the new scene is up. The saved index is separate from the scene's position in the
 * list: it counts wins and may grow past the end of the list, where loading wraps it.
 */
#include "game/flow/LevelManager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

#include "game/persistence/StrongboxEntity.h"
#include "host/Engine.h"
#include "host/content/TypeBuilder.h"
#include "host/di/DiContainer.h"

using Tallowick::Strongbox::StrongboxEntity;

void LevelManager::LoadLevel(int number) {
  // With three levels, 4 gives index 1 and -5 gives 0. Negatives are raised to zero first because
  // the remainder of a negative number would be negative.
  const int index = number == -1 ? 0 : std::max(number, 0) % LevelCount();
  StartRoutine(LoadRoutine(std::string(LevelAt(index).gameScene)));
}

// From the last of three levels, (2 + 1) % 3 gives 0; from a scene outside the list, -1 + 1 also
// gives 0.
void LevelManager::LoadNextLevel() { LoadLevel((GetCurrentSceneNumber() + 1) % LevelCount()); }

void LevelManager::RestartLevel(bool isManualByUser) {
  if (isManualByUser) {
    // Set before the load begins and cleared by the handler below when the level starts, so the
    // flag covers the whole reload.
    isRestartingLevel = true;
    // Each restart's handler has a key of its own, so it removes itself and no other.
    auto key = std::make_shared<const char>('\0');
    OnLevelStart.Add(key.get(), [this, key] {
      isRestartingLevel = false;
      OnLevelStart.Remove(key.get());
    });
  }
  StartRoutine(LoadRoutine(CurrentScenePath()));
}

void LevelManager::PrepareForNextLevel() {
  // A reference into the save, so raising it changes the save itself, which is then written.
  int& levelIndex = LastLevel().LevelIndex;
  // The count of wins stops at the largest number it can hold rather than wrapping below zero.
  if (levelIndex < std::numeric_limits<int>::max()) ++levelIndex;
  StrongboxEntity::SaveChanged();
}

int LevelManager::GetCurrentLevelNumber() const { return LastLevel().LevelIndex; }

int LevelManager::GetCurrentLevelNumberReadable() const {
  const int number = GetCurrentLevelNumber();
  // Players count from one, so index 0 reads as 1. The largest int is returned as it is, since
  // adding one would overflow.
  return number < std::numeric_limits<int>::max() ? number + 1 : number;
}

int LevelManager::GetCurrentSceneNumber() const {
  const std::string active = CurrentScenePath();
  // Compares paths and skips empty entries. A scene listed twice gives the position of its first
  // entry.
  const auto found = std::ranges::find_if(
      levelDatas, [&](const LevelData* level) { return level != nullptr && level->gameScene.ScenePath() == active; });
  return found == levelDatas.end() ? -1 : static_cast<int>(found - levelDatas.begin());
}

const LevelData* LevelManager::GetCurrentLevelData() const {
  const int number = GetCurrentSceneNumber();
  return number == -1 ? nullptr : levelDatas[static_cast<std::size_t>(number)];
}

const LevelEnemySettings* LevelManager::GetCurrentLevelEnemySettings() {
  const LevelData* level = GetCurrentLevelData();
  return level != nullptr ? &level->enemySettings : nullptr;
}

std::string LevelManager::CurrentScenePath() const {
  const host::Scene* active = Engine().Scenes().ActiveScene();
  return active != nullptr ? active->Path() : std::string();
}

Tallowick::Strongbox::SubDatas::LevelInfo& LevelManager::LastLevel() const { return StrongboxEntity::Save().LevelData; }

void LevelManager::BindInterfaces(host::DiContainer& container) {
  container.BindInstance<ILevelEnemySettingsSource>(*this);
  container.BindInstance<ILevelLoadNotices>(*this);
}

int LevelManager::LevelCount() const {
  if (levelDatas.empty()) throw std::out_of_range("The level list of the level manager is empty.");
  return static_cast<int>(levelDatas.size());
}

const LevelData& LevelManager::LevelAt(int index) const {
  const LevelData* level = levelDatas.at(static_cast<std::size_t>(index));
  if (level == nullptr) {
    throw std::invalid_argument("Entry " + std::to_string(index) + " of the level manager's level list is empty.");
  }
  return *level;
}

// The path is taken by value, so the routine owns its copy while it waits over several frames.
host::Routine LevelManager::LoadRoutine(std::string path) {
  OnLevelStartPreLoad.Raise();
  host::SceneManager& scenes = Engine().Scenes();
  if (scenes.ActiveScene() != nullptr && scenes.ActiveScene()->Path() == path) {
    // A restart asks for the scene that is already active, so that one is unloaded first and the
    // load waits until it is gone.
    const std::shared_ptr<host::AsyncOperation> unload = scenes.UnloadSceneAsync(*scenes.ActiveScene());
    while (unload != nullptr && !unload->IsDone()) co_await host::NextFrame{};
  }
  // An unknown path is logged by the scene manager; a scene that fails to build is logged as it
  // fails. Neither is a level start.
  const std::shared_ptr<host::AsyncOperation> load = scenes.LoadSceneAsync(path, host::LoadSceneMode::Single);
  if (load == nullptr) co_return;
  while (!load->IsDone()) co_await host::NextFrame{};
  if (load->HasFailed()) co_return;
  // Reached only after a finished load, so listeners can count on the new scene.
  OnLevelStart.Raise();
}

void LevelManager::RegisterType(host::content::TypeRegistry& registry) {
  registry.Component<LevelManager>("LevelManager")
      .Field("levelDatas", &LevelManager::levelDatas, host::content::Required() | host::content::NotEmpty());
}

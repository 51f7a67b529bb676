/*
 * Holds the steps tutorials share: asking whether an id is saved as completed, logging the start,
 * saving the completion and handing over to the battle. IsCompleted searches the same list that
 * Completed appends to.
 */
#include "game/tutorial/TutorialProgress.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "game/battle/EnemiesController.h"
#include "game/persistence/StrongboxEntity.h"
#include "host/Engine.h"
#include "host/scene/GameObject.h"

namespace Tallowick::Pinecrest::Tutorial::TutorialProgress {

using Strongbox::StrongboxEntity;

bool IsCompleted(const std::string& id) {
  const std::vector<std::string>& completed = StrongboxEntity::Save().Tutorial.completed;
  return std::find(completed.begin(), completed.end(), id) != completed.end();
}

void Started(host::Engine& engine, const std::string& id) {
  engine.Log().Info(fmt::format("The tutorial '{}' starts.", id));
}

void Completed(host::Engine& engine, const std::string& id) {
  // Appends without looking for the id first, so callers complete a tutorial once.
  StrongboxEntity::Save().Tutorial.completed.push_back(id);
  StrongboxEntity::SaveChanged();
  engine.Log().Info(fmt::format("The tutorial '{}' is completed.", id));
}

// Neither saves nor logs, so it also suits a tutorial completed in an earlier run.
void End(host::GameObject& tutorial, EnemiesController& roster) {
  tutorial.SetActive(false);
  roster.ActivateAllEnemies();
}

}  // namespace Tallowick::Pinecrest::Tutorial::TutorialProgress

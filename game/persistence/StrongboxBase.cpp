/*
 * Supplies what the typed store builds on: the settings in use, the choice of key and the deletion
 * of saves. The settings pointer and the deletion event live in a service of the current engine,
 * and the other functions take folder, prefix and key from those settings.
 */
#include "game/persistence/StrongboxBase.h"

#include <filesystem>

#include "game/persistence/SaveFileProblems.h"
#include "host/Engine.h"
#include "host/content/AssetDatabase.h"
#include "host/platform/BuildFlags.h"

namespace Tallowick::Strongbox {

namespace {
struct StrongboxBaseState {
  explicit StrongboxBaseState(host::Engine&) {}
  const StrongboxSettings* settings = nullptr;
  host::Event<> onSavesDeleted;
};

StrongboxBaseState& BaseState() { return host::Engine::Current().Service<StrongboxBaseState>(); }
}  // namespace

const StrongboxSettings& StrongboxBase::GetSettings() {
  StrongboxBaseState& state = BaseState();
  // The first call looks the asset up and keeps a pointer to it; later calls return the same
  // settings without a search.
  if (state.settings == nullptr) {
    const StrongboxSettings* builtin =
        host::Engine::Current().Service<host::content::AssetDatabase>().FindBuiltin<StrongboxSettings>(
            "StrongboxSettings");
    state.settings = builtin != nullptr ? builtin : &StrongboxSettings::DefaultSettings();
  }
  return *state.settings;
}

void StrongboxBase::DeleteAllSaves() {
  // The files must go before the event: the typed store answers it by writing files that hold no
  // record, and a later deletion would remove those as well.
  DeleteSaves();
  OnSavesDeleted().Raise();
}

void StrongboxBase::DeleteSaves() {
  const std::filesystem::path folder = GetSettings().SavesFullDirectory();
  // Before anything is saved there may be no folder, and directory_iterator would throw on a
  // missing one.
  if (!std::filesystem::is_directory(folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_directory()) std::filesystem::remove(entry.path());
  }
}

std::string StrongboxBase::GetProfileFileName(const std::string& profileName) {
  return GetSettings().ProfilePrefix() + profileName;
}

int StrongboxBase::GetEncryptionKeyWithCurrentSettings() {
  const StrongboxSettings& settings = GetSettings();
  const host::BuildFlags& flags = host::Engine::Current().Service<host::BuildFlags>();
  // The editor counts as a development build, so EncryptInDevBuilds decides there too.
  const bool development = flags.IsDevelopmentBuild() || flags.IsEditor();
  const bool scramble = development ? settings.EncryptInDevBuilds() : settings.EncryptInRelease();
  return scramble ? settings.EncryptionKey() : 0;
}

bool StrongboxBase::IsEditor() { return host::Engine::Current().Service<host::BuildFlags>().IsEditor(); }

std::optional<std::string> StrongboxBase::SaveProblem() {
  return host::Engine::Current().Service<SaveFileProblems>().ProblemOf(GetSettings().SavePath());
}

host::Event<>& StrongboxBase::OnSavesDeleted() { return BaseState().onSavesDeleted; }

}  // namespace Tallowick::Strongbox

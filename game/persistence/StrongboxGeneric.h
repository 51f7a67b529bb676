#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/persistence/ISaveLoadReciever.h"
#include "game/persistence/JsonSaver.h"
#include "game/persistence/SafeFileName.h"
#include "game/persistence/StrongboxBase.h"
#include "host/Engine.h"
#include "host/platform/AtomicFile.h"
#include "host/platform/Png.h"

namespace Tallowick::Strongbox {

// The typed save store: one shared save record and named profile records, loaded lazily from
// their files and written back on request.
template <class TSave, class TProfile>
class StrongboxGeneric : public StrongboxBase {
 public:
  // The shared save record; loaded, or created and written, on first request.
  static TSave& Save() {
    State& state = GetState();
    if (state.slot.record != nullptr) return *state.slot.record;
    state.OnBeforeLoadSave.Raise();
    state.slot = ReadSave();
    if (state.slot.record != nullptr) AfterRead(*state.slot.record);
    if (state.slot.record == nullptr) {
      state.slot.Hold(std::make_unique<TSave>());
      WriteSave();
    }
    state.OnLoadedSave.Raise();
    return *state.slot.record;
  }

  // The save as its file holds it, read without changing anything: no folder made, no damaged file
  // moved aside, the shared record left alone.
  static SaveFileRead<TSave> ReadSaveFile();

  static void SaveChanged() {
    State& state = GetState();
    state.OnBeforeSavingSave.Raise();
    WriteSave();
    state.OnSavedSave.Raise();
  }

  // The named profile record, loaded or created on first request; none once the saves were deleted.
  static TProfile* GetProfile(const std::string& name) {
    RequireSafeFileName(name, "name");
    State& state = GetState();
    if (auto* cached = state.FindProfile(name)) return cached->record;
    state.OnBeforeLoadProfile.Raise(name);
    typename State::Profile& profile = state.CacheProfile(name, ReadProfile(name));
    if (profile.record != nullptr) AfterRead(*profile.record);
    if (profile.record == nullptr) {
      profile.Hold(std::make_unique<TProfile>());
      WriteProfile(name);
    }
    state.OnLoadedProfile.Raise(name);
    return profile.record;
  }

  // Writes a profile that GetProfile returned before; any other name is a usage error.
  static void SaveProfile(const std::string& name) {
    RequireSafeFileName(name, "name");
    State& state = GetState();
    if (state.FindProfile(name) == nullptr) {
      throw host::ArgumentException("name", "The profile '" + name + "' was never loaded with GetProfile.");
    }
    state.OnBeforeSavingProfile.Raise(name);
    WriteProfile(name);
    state.OnSavedProfile.Raise(name);
  }

  static void SaveTexture(const host::Texture2D& picture, const std::string& name) {
    RequireSafeFileName(name, "name");
    const std::filesystem::path folder = GetSettings().SavesFullDirectory();
    JsonSaver::CheckOrCreateDirectory(folder);
    const std::vector<std::uint8_t> png = host::EncodePng(picture);
    host::WriteFileAtomically(folder / (name + ".png"),
                              std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  }

  // None when there is no such picture, or when the file is not a readable PNG (logged).
  static std::optional<host::Texture2D> LoadTexture(const std::string& name) {
    RequireSafeFileName(name, "name");
    const std::filesystem::path path = GetSettings().SavesFullDirectory() / (name + ".png");
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::optional<host::Texture2D> picture = host::DecodePng(bytes);
    if (!picture) host::Engine::Current().Log().Error("The picture " + path.string() + " is not a readable PNG");
    return picture;
  }

  static host::Event<>& OnBeforeSavingSave() { return GetState().OnBeforeSavingSave; }
  static host::Event<>& OnSavedSave() { return GetState().OnSavedSave; }
  static host::Event<>& OnBeforeLoadSave() { return GetState().OnBeforeLoadSave; }
  static host::Event<>& OnLoadedSave() { return GetState().OnLoadedSave; }
  static host::Event<const std::string&>& OnBeforeLoadProfile() { return GetState().OnBeforeLoadProfile; }
  static host::Event<const std::string&>& OnLoadedProfile() { return GetState().OnLoadedProfile; }
  static host::Event<const std::string&>& OnBeforeSavingProfile() { return GetState().OnBeforeSavingProfile; }
  static host::Event<const std::string&>& OnSavedProfile() { return GetState().OnSavedProfile; }

 private:
  using SaveOverrideAsset = ScriptableSaveDataGeneric<TSave>;
  using ProfileOverrideAsset = ScriptableSaveDataGeneric<TProfile>;

  // A record is either owned here or lives in an editor override asset.
  template <class T>
  struct Slot {
    T* record = nullptr;
    std::unique_ptr<T> owned;
    void Hold(std::unique_ptr<T> value) {
      owned = std::move(value);
      record = owned.get();
    }
    void Borrow(T* value) {
      owned.reset();
      record = value;
    }
  };

  struct State {
    struct Profile : Slot<TProfile> {
      std::string name;
    };

    explicit State(host::Engine&) { OnSavesDeleted().Add(this, &State::SavesDeleted); }
    ~State() { OnSavesDeleted().Remove(this, &State::SavesDeleted); }

    Profile* FindProfile(const std::string& name) {
      for (Profile& profile : profiles) {
        if (profile.name == name) return &profile;
      }
      return nullptr;
    }
    Profile& CacheProfile(const std::string& name, Slot<TProfile> read) {
      Profile* profile = FindProfile(name);
      if (profile == nullptr) {
        profile = &profiles.emplace_back();
        profile->name = name;
      }
      static_cast<Slot<TProfile>&>(*profile) = std::move(read);
      return *profile;
    }

    // After all files are gone: forget every record and write each as holding none.
    void SavesDeleted() {
      slot.Hold(nullptr);
      std::vector<std::string> names;
      for (Profile& profile : profiles) names.push_back(profile.name);
      for (const std::string& name : names) {
        FindProfile(name)->Hold(nullptr);
        SaveProfile(name);
      }
      SaveChanged();
    }

    Slot<TSave> slot;
    // A deque, so that a profile stays where it is while a listener loads another one.
    std::deque<Profile> profiles;
    host::Event<> OnBeforeSavingSave;
    host::Event<> OnSavedSave;
    host::Event<> OnBeforeLoadSave;
    host::Event<> OnLoadedSave;
    host::Event<const std::string&> OnBeforeLoadProfile;
    host::Event<const std::string&> OnLoadedProfile;
    host::Event<const std::string&> OnBeforeSavingProfile;
    host::Event<const std::string&> OnSavedProfile;
  };

  static State& GetState() { return host::Engine::Current().Service<State>(); }

  template <class T>
  static void AfterRead(T& record) {
    if constexpr (std::is_base_of_v<ISaveLoadReciever, T>) record.OnAfterDeserialize();
  }
  template <class T>
  static void BeforeWrite(T* record) {
    if constexpr (std::is_base_of_v<ISaveLoadReciever, T>) {
      if (record != nullptr) record->OnBeforeSerialize();
    }
  }

  static const SaveOverrideAsset* SaveOverride() {
    if (!IsEditor()) return nullptr;
    return dynamic_cast<const SaveOverrideAsset*>(GetSettings().SaveOverride());
  }
  static const ProfileOverrideAsset* ProfileOverrideFor(const std::string& name) {
    const ProfileOverrideAsset* found = nullptr;
    if (IsEditor()) GetSettings().TryGetProfileOverride(name, found);
    return found;
  }

  // From the editor override when there is one, else from the file.
  template <class T>
  static Slot<T> Read(const ScriptableSaveDataGeneric<T>* override, const std::string& fileName) {
    Slot<T> read;
    if (override != nullptr) {
      read.Borrow(override->SaveObject());
    } else {
      JsonSaver::SetEncryptionKey(GetEncryptionKeyWithCurrentSettings());
      read.Hold(JsonSaver::LoadJson<T>(GetSettings().SavesFullDirectory(), fileName));
    }
    return read;
  }
  // Out of the class, with the writes: the JSON of the records is instantiated once, where the
  // store's specialisation is (see StrongboxEntity.h), not in every file that saves.
  static Slot<TSave> ReadSave();
  static Slot<TProfile> ReadProfile(const std::string& name);

  // To the editor override when there is one, else to the file.
  template <class T>
  static void Write(T* record, const ScriptableSaveDataGeneric<T>* override, const std::string& fileName) {
    BeforeWrite(record);
    if (override != nullptr) {
      override->SetSaveObject(record);
      override->SetDirty();
      return;
    }
    JsonSaver::SetEncryptionKey(GetEncryptionKeyWithCurrentSettings());
    JsonSaver::SaveToJson(record, GetSettings().SavesFullDirectory(), fileName);
  }
  static void WriteSave();
  static void WriteProfile(const std::string& name);
};

template <class TSave, class TProfile>
SaveFileRead<TSave> StrongboxGeneric<TSave, TProfile>::ReadSaveFile() {
  JsonSaver::SetEncryptionKey(GetEncryptionKeyWithCurrentSettings());
  return JsonSaver::ReadJson<TSave>(GetSettings().SavesFullDirectory(), GetSettings().SaveName());
}

template <class TSave, class TProfile>
auto StrongboxGeneric<TSave, TProfile>::ReadSave() -> Slot<TSave> {
  return Read(SaveOverride(), GetSettings().SaveName());
}

template <class TSave, class TProfile>
auto StrongboxGeneric<TSave, TProfile>::ReadProfile(const std::string& name) -> Slot<TProfile> {
  return Read(ProfileOverrideFor(name), GetProfileFileName(name));
}

template <class TSave, class TProfile>
void StrongboxGeneric<TSave, TProfile>::WriteSave() {
  Write(GetState().slot.record, SaveOverride(), GetSettings().SaveName());
}

template <class TSave, class TProfile>
void StrongboxGeneric<TSave, TProfile>::WriteProfile(const std::string& name) {
  Write(GetState().FindProfile(name)->record, ProfileOverrideFor(name), GetProfileFileName(name));
}

}  // namespace Tallowick::Strongbox

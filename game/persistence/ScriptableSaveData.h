#pragma once

#include <optional>

#include "host/content/Asset.h"

namespace Tallowick::Strongbox {

// An editor-only stand-in for a save file.
class ScriptableSaveDataBase : public host::Asset {
 public:
  // Marks the asset changed for the editor; a built application has nothing to mark.
  void SetDirty() const {}
};

// Holds the record that replaces a save file. The store works on this record in place, so it
// stays changeable although the asset itself is shared designer data.
template <class T>
class ScriptableSaveDataGeneric : public ScriptableSaveDataBase {
 public:
  T* SaveObject() const { return _saveObject ? &*_saveObject : nullptr; }
  void SetSaveObject(const T* record) const {
    if (record == nullptr) {
      _saveObject.reset();
    } else if (record != SaveObject()) {
      _saveObject = *record;
    }
  }

 private:
  mutable std::optional<T> _saveObject = T{};
};

}  // namespace Tallowick::Strongbox

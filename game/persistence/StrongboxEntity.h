#pragma once

#include "game/persistence/SaveData.h"
#include "game/persistence/SaveProfile.h"
#include "game/persistence/StrongboxGeneric.h"

namespace Tallowick::Strongbox {

// Made once, in StrongboxEntity.cpp.
extern template class StrongboxGeneric<SaveData, SaveProfile>;

// The game's save store.
class StrongboxEntity : public StrongboxGeneric<SaveData, SaveProfile> {};

// The editor stand-in for the game's save file.
class ScriptableSaveData : public ScriptableSaveDataGeneric<SaveData> {};

}  // namespace Tallowick::Strongbox

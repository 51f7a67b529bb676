/*
 * Stores a resource amount, then has StrongboxEntity write its shared save record.
 */
#include "game/persistence/SaveData.h"

#include "game/persistence/StrongboxEntity.h"

namespace Tallowick::Strongbox {

void SaveData::SetResourceValue(const std::string& id, int value) {
  resources.Set(id, value);
  StrongboxEntity::SaveChanged();
}

}  // namespace Tallowick::Strongbox

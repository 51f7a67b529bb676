/*
 * Holds the explicit instantiation that the extern template declaration in the header relies on.
 */
#include "game/persistence/StrongboxEntity.h"

namespace Tallowick::Strongbox {

template class StrongboxGeneric<SaveData, SaveProfile>;

}  // namespace Tallowick::Strongbox

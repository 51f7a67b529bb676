#pragma once

#include <vector>

#include "host/content/ContentError.h"

namespace host::content {
class AssetDatabase;
}

// Every projectile resource of the content must be throwable: its linked kind is one the project's
// object pool keeps, and that kind's objects are projectiles. A wrong one would cost the player
// what they bought.
void CheckProjectileResources(host::content::AssetDatabase& assets, std::vector<host::content::ContentError>& errors);

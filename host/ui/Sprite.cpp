#include "host/ui/Sprite.h"

#include "host/Engine.h"
#include "host/ui/SpriteLibrary.h"

namespace host::ui {

std::vector<std::string> SpriteSet::SpriteNames() const {
  std::vector<std::string> names;
  names.reserve(sprites.size());
  for (const Sprite* sprite : sprites) names.push_back(sprite != nullptr ? sprite->name : std::string());
  return names;
}

// A name the library cannot load keeps its place, so the later icons keep their numbers.
void SpriteSet::SetSpriteNames(std::vector<std::string> names) {
  SpriteLibrary& library = Engine::Current().Service<SpriteLibrary>();
  sprites.clear();
  sprites.reserve(names.size());
  for (const std::string& name : names) sprites.push_back(library.Get(name));
}

}  // namespace host::ui

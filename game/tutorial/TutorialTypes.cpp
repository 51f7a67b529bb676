#include "game/tutorial/TutorialTypes.h"

#include "game/tutorial/HandPointer.h"

void RegisterTutorialTypes(host::content::TypeRegistry& registry) {
  Tallowick::Pinecrest::Tutorial::HandPointer::RegisterType(registry);
}

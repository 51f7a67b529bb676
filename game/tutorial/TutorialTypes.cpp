#include "game/tutorial/TutorialTypes.h"

#include "game/tutorial/HandMouseFollower.h"
#include "game/tutorial/HandPointer.h"
#include "game/tutorial/TutorialCore.h"

void RegisterTutorialTypes(host::content::TypeRegistry& registry) {
  using namespace Tallowick::Pinecrest::Tutorial;
  HandPointer::RegisterType(registry);
  HandMouseFollower::RegisterType(registry);
  TutorialCore::RegisterType(registry);
}

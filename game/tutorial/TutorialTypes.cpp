/*
 * Passes one registry to the RegisterType of each tutorial component in turn; a new component that
 * content should name needs its own call here.
 */
#include "game/tutorial/TutorialTypes.h"

#include "game/tutorial/HandMouseFollower.h"
#include "game/tutorial/HandPointer.h"
#include "game/tutorial/ShadowingComplex.h"
#include "game/tutorial/TutorialCore.h"
#include "game/tutorial/TutorialShop.h"

void RegisterTutorialTypes(host::content::TypeRegistry& registry) {
  using namespace Tallowick::Pinecrest::Tutorial;
  HandPointer::RegisterType(registry);
  HandMouseFollower::RegisterType(registry);
  TutorialCore::RegisterType(registry);
  ShadowingComplex::RegisterType(registry);
  TutorialShop::RegisterType(registry);
}

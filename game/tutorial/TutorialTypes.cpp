#include "game/tutorial/TutorialTypes.h"

#include "game/tutorial/HandPointer.h"
#include "game/tutorial/ShadowingComplex.h"
#include "game/tutorial/TutorialShop.h"

void RegisterTutorialTypes(host::content::TypeRegistry& registry) {
  Tallowick::Pinecrest::Tutorial::HandPointer::RegisterType(registry);
  Tallowick::Pinecrest::Tutorial::ShadowingComplex::RegisterType(registry);
  Tallowick::Pinecrest::Tutorial::TutorialShop::RegisterType(registry);
}

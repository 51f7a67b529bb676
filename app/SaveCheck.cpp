/*
 * Turns a problem the strongbox reports into an AppError that carries its text.
 */
#include "app/SaveCheck.h"

#include "app/AppError.h"
#include "game/persistence/StrongboxBase.h"

void RequireSaveKept() {
  if (const auto problem = Tallowick::Strongbox::StrongboxBase::SaveProblem()) {
    throw AppError(ExitCode::Failure, "the progress of this run is not saved: " + *problem);
  }
}

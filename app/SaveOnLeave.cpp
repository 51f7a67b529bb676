/*
 * Saves first and asks for a problem afterwards, so a failure of this last write is reported too.
 */
#include "app/SaveOnLeave.h"

#include "app/AppError.h"
#include "game/persistence/StrongboxEntity.h"

void SaveOnLeave() {
  using Tallowick::Strongbox::StrongboxEntity;
  StrongboxEntity::Save();
  StrongboxEntity::SaveChanged();
  if (const auto problem = StrongboxEntity::SaveProblem()) {
    throw AppError(ExitCode::Failure, "the progress of this run is not saved: " + *problem);
  }
}

/*
 * Reads the save file through the strongbox and prints its record as JSON on one line, or throws
 * with a message fitted to what the read found.
 */
#include "app/SavePrint.h"

#include <cstdio>

#include "app/AppError.h"
#include "app/GameSession.h"
#include "app/RunSession.h"
#include "game/persistence/RecordJson.h"
#include "game/persistence/StrongboxEntity.h"

namespace {

std::string WhatIsWrong(const Tallowick::Strongbox::SaveFileRead<Tallowick::Strongbox::SaveData>& read,
                        const std::string& path) {
  using Tallowick::Strongbox::SaveFileContent;
  switch (read.content) {
    case SaveFileContent::NoFile:
      return "there is no save at " + path;
    case SaveFileContent::NoRecord:
      return "the save " + path + " holds no record";
    case SaveFileContent::Damaged:
      return "the save " + path + " is damaged: " + read.problem;
    // Both go on to the general message below, which adds the problem from the read.
    case SaveFileContent::Unreadable:
    case SaveFileContent::Record:
      break;
  }
  return "cannot read the save " + path + ": " + read.problem;
}

}  // namespace

void PrintSave(const Options& options) {
  using Tallowick::Strongbox::StrongboxEntity;
  // No frames are run here, so the seed is simply 0.
  GameSession session(options, GameEngineOptions(options, 0));
  const auto read = StrongboxEntity::ReadSaveFile();
  // The missing record decides that this is an error; the content kind only picks the wording.
  if (read.record == nullptr) {
    throw AppError(ExitCode::Failure, WhatIsWrong(read, StrongboxEntity::Settings().SavePath().string()));
  }
  std::printf("%s\n", Tallowick::Strongbox::RecordJson::ToJson(*read.record).dump().c_str());
}

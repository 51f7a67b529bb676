#include "app/SavePrint.h"

#include <cstdio>
#include <filesystem>

#include "app/AppError.h"
#include "app/GameSession.h"
#include "app/RunSession.h"
#include "game/persistence/RecordJson.h"
#include "game/persistence/StrongboxEntity.h"

void PrintSave(const Options& options) {
  GameSession session(options, GameEngineOptions(options, 0));
  host::Log& log = session.Engine().Log();
  // The one-line error below says what went wrong; standard output holds only the record.
  log.RemoveSink(session.Engine().Console());
  host::LogCapture errors(log);
  const auto& save = [&]() -> const Tallowick::Strongbox::SaveData& {
    try {
      return Tallowick::Strongbox::StrongboxEntity::Save();
    } catch (const std::filesystem::filesystem_error& error) {
      throw AppError(ExitCode::Failure,
                     "cannot keep the save in the data folder " + options.dataDir.string() + ": " + error.what());
    }
  }();
  for (const host::LogEntry& entry : errors.Entries()) {
    if (entry.level == host::LogLevel::Error) throw AppError(ExitCode::Failure, "the save: " + entry.text);
  }
  std::printf("%s\n", Tallowick::Strongbox::RecordJson::ToJson(save).dump().c_str());
}

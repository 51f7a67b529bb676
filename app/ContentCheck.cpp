/*
 * Builds a game session only to run the content validator on its engine, prints what it finds and
 * derives the exit code from whether the list is empty.
 */
#include "app/ContentCheck.h"

#include <cstdio>

#include "app/GameSession.h"
#include "app/RunSession.h"
#include "host/content/Validator.h"

ExitCode ValidateContent(const Options& options) {
  GameSession session(options, GameEngineOptions(options, 0));
  const auto errors = host::content::ValidateContent(session.Engine());
  for (const auto& error : errors) std::printf("%s\n", error.ToString().c_str());
  if (errors.empty()) std::printf("Every content file is valid.\n");
  return errors.empty() ? ExitCode::Ok : ExitCode::Failure;
}

#include "app/AppError.h"
#include "app/WindowRun.h"

// A build without the renderer (LANETHROW_WINDOW off) plays headless only.
void RunInWindow(const Options&) {
  throw AppError(ExitCode::Failure,
                 "this build has no window (it was made without the renderer): run it with --headless");
}

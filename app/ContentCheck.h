#pragma once

#include "app/AppError.h"
#include "app/Options.h"

// Prints every fault of the content files, one a line; Failure when there is any.
ExitCode ValidateContent(const Options& options);

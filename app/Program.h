#pragma once

#include <span>

// The whole program: the options of its command line, run; the process's exit code. Errors end it
// with a one-line message on the standard error.
int RunProgram(std::span<const char* const> arguments);

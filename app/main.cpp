/*
 * Hands RunProgram the arguments after the program's name and returns its result.
 */
#include <span>

#include "app/Program.h"

int main(int argc, char** argv) { return RunProgram(std::span<const char* const>(argv + 1, argc - 1)); }

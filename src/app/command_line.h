#pragma once

#include "app/options.h"

namespace app {

enum class Program { game, driver };

/// All of a main(): reads the command line, runs the program, and turns a failure into one message and an exit code.
int runProgram(Program program, int argc, char** argv, int (*run)(Options options));

} // namespace app

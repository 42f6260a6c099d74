#pragma once

#include <string>

namespace test {

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

/// Runs a line of shell in the folder of the built programs, with this text as its input.
Outcome runProgram(const std::string& command, const std::string& input = {});

} // namespace test

#include "support/run_program.h"

#include "platform/data_directory.h"
#include "platform/read_file.h"
#include "support/temp_folder.h"

#include <fmt/format.h>

#include <fstream>

#include <sys/wait.h>

namespace test {

Outcome runProgram(const std::string& command, const std::string& input) {
    const TempFolder streams;
    std::ofstream(streams.path() / "in") << input;
    const std::string line =
        fmt::format("cd '{0}' && ({1}) <'{2}/in' >'{2}/out' 2>'{2}/err'",
                    platform::DataDirectory::programFolder().string(), command, streams.path().string());
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), platform::readFile(streams.path() / "out").value(),
            platform::readFile(streams.path() / "err").value()};
}

} // namespace test

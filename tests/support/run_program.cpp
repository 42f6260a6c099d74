#include "support/run_program.h"

#include "platform/data_directory.h"
#include "platform/read_file.h"
#include "support/temp_folder.h"

#include <fmt/format.h>

#include <fstream>

#include <sys/wait.h>

namespace test {
namespace {

std::string readStream(const std::filesystem::path& file) {
    auto text = platform::readFile(file);
    if (!text)
        throw std::runtime_error("the shell left no " + file.filename().string());
    return std::move(*text);
}

} // namespace

Outcome runProgram(const std::string& command, const std::string& input) {
    const TempFolder streams;
    std::ofstream(streams.path() / "in") << input;
    // The game's dialog for a failure would wait for a click: no display is to be found unless a command looks for one.
    const std::string line =
        fmt::format("cd '{0}' && export SDL_VIDEODRIVER=offscreen && ({1}) <'{2}/in' >'{2}/out' 2>'{2}/err'",
                    platform::DataDirectory::programFolder().string(), command, streams.path().string());
    const int status = std::system(line.c_str());
    return {WEXITSTATUS(status), readStream(streams.path() / "out"), readStream(streams.path() / "err")};
}

} // namespace test

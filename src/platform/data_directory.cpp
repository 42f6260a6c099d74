/*
 * Settles at construction which folder holds the game's data, judging by where the running program
 * lies, then answers each read from it. The extra folder is asked second, so it can add files but
 * not replace any.
 */
#include "platform/data_directory.h"

#include "platform/read_file.h"

#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path findRoot() {
    const fs::path prefix = DataDirectory::programFolder().parent_path();
    const fs::path built = prefix / "data";
    // Never the save folder, which a player deletes to start afresh.
    const fs::path installed = prefix / MARMALOO_DATA_DESTINATION;
    for (const fs::path& root : {built, installed})
        if (std::ifstream(root / "art/index.tsv"))
            return root;
    throw std::runtime_error("cannot read the game's data in " + built.string() + " or " + installed.string());
}

} // namespace

DataDirectory::DataDirectory(fs::path extra) : root_(findRoot()), extra_(std::move(extra)) {}

fs::path DataDirectory::programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::optional<std::string> DataDirectory::read(const std::string& path) {
    auto text = readFile(root_ / path);
    // An empty extra_ must not be joined, since the path would then be read relative to the
    // working directory.
    return text || extra_.empty() ? text : readFile(extra_ / path);
}

} // namespace platform

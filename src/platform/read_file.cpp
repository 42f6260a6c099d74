#include "platform/read_file.h"

#include <fstream>

namespace platform {

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string text(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text)))
        return std::nullopt;
    return text;
}

} // namespace platform

#pragma once

#include <string>
#include <vector>

namespace engine {

/// The build's switches and settings: the flat object of config.json, with the command line's overrides. A name that
/// the file lacks, or a value of another type, is a FatalError.
class Config {
public:
    static bool flag(const std::string& name);
    static std::vector<bool> flags(const std::string& name);
    static int number(const std::string& name);
    static std::string text(const std::string& name);
};

} // namespace engine

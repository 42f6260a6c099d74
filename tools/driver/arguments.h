#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>

namespace driver {

/// A command line, taken a word at a time. What is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    std::string word();
    int integer(int lowest, int highest);
    double seconds();
    /// Two numbers, a pixel of the window, as a world point.
    engine::Vec2 point();
    /// All that is left, which may be nothing.
    std::string rest();
    /// Throws when anything is left.
    void end() const;

private:
    double number();

    std::string_view left_;
};

} // namespace driver

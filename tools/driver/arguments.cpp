/*
 * Takes one command line apart from the left. word() cuts off the first word and the numeric
 * readers build on it, so a word that fails their checks has already been consumed when they
 * throw. The object keeps only a view of the line, so the caller's text must outlive it.
 */
#include "driver/arguments.h"

#include "engine/core/text.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace driver {

Arguments::Arguments(std::string_view line) : left_(engine::trim(line)) {}

std::string Arguments::word() {
    if (left_.empty())
        throw std::invalid_argument("an argument is missing");
    const std::string_view first = left_.substr(0, left_.find_first_of(" \t"));
    left_ = engine::trim(left_.substr(first.size()));
    return std::string(first);
}

int Arguments::integer(int lowest, int highest) {
    const std::string text = word();
    const auto value = engine::parseNumber<int>(text);
    if (!value || *value < lowest || *value > highest)
        throw std::invalid_argument(fmt::format("'{}' is not a whole number from {} to {}", text, lowest, highest));
    return *value;
}

double Arguments::number() {
    constexpr double largest = 1e9;
    const std::string text = word();
    const auto value = engine::parseNumber<double>(text);
    // Written as a negated "at most" so that NaN, which fails every comparison, is turned away
    // too.
    if (!value || !(std::abs(*value) <= largest))
        throw std::invalid_argument(fmt::format("'{}' is not a usable number", text));
    return *value;
}

double Arguments::seconds() {
    const double value = number();
    if (value < 0)
        throw std::invalid_argument("a time cannot be negative");
    return value;
}

engine::Vec2 Arguments::point() {
    // Braces evaluate their elements left to right, so x is read before y. Parentheses would not
    // promise that order.
    return engine::screenToWorld({static_cast<float>(number()), static_cast<float>(number())});
}

std::string Arguments::rest() {
    return std::string(std::exchange(left_, {}));
}

void Arguments::end() const {
    if (!left_.empty())
        throw std::invalid_argument(fmt::format("'{}' is more than the command takes", left_));
}

} // namespace driver

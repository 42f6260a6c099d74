/*
 * Replaces ${…} expressions in text. substitute() finds them from left to right and hands the
 * inside to evaluate(), which tries a parameter name, a quoted literal and a comparison before it
 * leaves the rest to Calculator. Calculator consumes rest_ from the front, with sum(), product()
 * and factor() ranking the operators; what is left at the end is an error.
 */
#include "engine/scenes/substitution.h"

#include "engine/core/text.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

/// Works out arithmetic by recursive descent.
class Calculator {
public:
    Calculator(std::string_view text, const Parameters& parameters) : rest_(text), parameters_(parameters) {}

    double result() {
        const double value = sum();
        if (!trim(rest_).empty())
            throw std::invalid_argument(fmt::format("cannot make sense of '{}'", rest_));
        return value;
    }

private:
    // Skips white space before the symbol and consumes the symbol just when it is there, so
    // callers can try one after another.
    bool eat(std::string_view symbol) {
        rest_ = trim(rest_);
        const bool found = rest_.starts_with(symbol);
        rest_.remove_prefix(found ? symbol.size() : 0);
        return found;
    }

    double sum() {
        for (double value = product();;) {
            if (eat("+"))
                value += product();
            else if (eat("-"))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        // "//" has to be tried before "/", which would otherwise take its first half and leave
        // factor() facing "/2" in "7//2". It rounds down: 7//2 is 3.
        for (double value = factor();;) {
            if (eat("*"))
                value *= factor();
            else if (eat("//"))
                value = std::floor(value / factor());
            else if (eat("/"))
                value /= factor();
            else if (eat("%"))
                value = std::fmod(value, factor());
            else
                return value;
        }
    }

    double factor() {
        if (eat("-"))
            return -factor();
        if (eat("(")) {
            const double value = sum();
            if (!eat(")"))
                throw std::invalid_argument("a bracket is not closed");
            return value;
        }
        // A name that contains an operator sign ends early here; evaluate() still finds it when it
        // fills the whole expression.
        const std::string_view word = rest_.substr(0, rest_.find_first_of(" +-*/%()"));
        rest_.remove_prefix(word.size());
        const auto parameter = parameters_.find(word);
        if (const auto number = parseNumber<double>(parameter == parameters_.end() ? word : parameter->second))
            return *number;
        throw std::invalid_argument(fmt::format("'{}' is no parameter, or not a number", word));
    }

    std::string_view rest_;
    const Parameters& parameters_;
};

std::string evaluate(std::string_view text, const Parameters& parameters) {
    text = trim(text);
    if (const auto parameter = parameters.find(text); parameter != parameters.end())
        return parameter->second;
    // The second quote must be the last character, so that 'a' == 'b' goes on to the comparison.
    if (text.size() >= 2 && text.front() == '\'' && text.find('\'', 1) == text.size() - 1)
        return std::string(text.substr(1, text.size() - 2));
    for (const std::string_view sign : {"==", "!="}) {
        if (const std::size_t at = text.find(sign); at != std::string_view::npos) {
            // Compares texts: a parameter holding "2.0" differs from the literal 2, which
            // evaluates to "2".
            const bool equal = evaluate(text.substr(0, at), parameters) == evaluate(text.substr(at + 2), parameters);
            return equal == (sign == "==") ? "true" : "false";
        }
    }
    // Adding zero turns -0 into 0.
    return fmt::format("{:.10g}", Calculator(text, parameters).result() + 0.0);
}

} // namespace

std::string substitute(std::string text, const Parameters& parameters) {
    for (std::size_t open = 0; (open = text.find("${", open)) != std::string::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos)
            throw std::invalid_argument("a ${ is not closed");
        const std::string value = evaluate(std::string_view(text).substr(open + 2, close - open - 2), parameters);
        text.replace(open, close - open + 1, value);
        // Skipping the value keeps it from being expanded again. For "a${n+1}b" with n = 2, "3"
        // replaces six characters at 1 and the search goes on at 2.
        open += value.size();
    }
    return text;
}

} // namespace engine

/*
 * Converts between UTF-8 and code points, cuts and replaces text, and parses numbers, with no
 * shared state. words() trims before each piece and parseNumber() once before it reads. The view
 * that trim() returns points into the caller's text, so it must not outlive it.
 */
#include "engine/core/text.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view whiteSpace = " \t\r\n";
constexpr char32_t replacementCharacter = 0xFFFD;

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the length: none for ASCII, one for a stray continuation byte,
        // two to four for a longer character. 0xE4 has three, so its low four bits are kept and
        // two more bytes are due.
        const int ones = std::countl_one(lead);
        char32_t character = lead & (0x7FU >> ones);
        int missing = ones == 0 ? 0 : ones - 1;
        // Stops before a byte that is no continuation, so that byte is read afresh as the next
        // lead.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing)
            character = character << 6U | (static_cast<unsigned char>(text[i++]) & 0x3FU);
        result += missing > 0 || ones == 1 || ones > 4 ? replacementCharacter : character;
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        const unsigned trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The cast keeps the low byte: with two trailing bytes, 0xFF80 >> 2 is 0x3FE0, which
        // leaves 0xE0.
        const unsigned lead = trailing == 0 ? 0 : 0xFF80U >> trailing;
        result += static_cast<char>(lead | character >> (6 * trailing));
        for (unsigned i = trailing; i-- > 0;)
            result += static_cast<char>(0x80U | (character >> (6 * i) & 0x3FU));
    }
    return result;
}

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> pieces;
    while (!(text = trim(text)).empty()) {
        pieces.emplace_back(text.substr(0, text.find_first_of(whiteSpace)));
        text.remove_prefix(pieces.back().size());
    }
    return pieces;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern matches at every position, so the loop below could go on without end.
    if (from.empty())
        return text;
    // Moving past the inserted text keeps "a" to "aa" from matching its own output.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trim(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so "12px" is caught by the end
    // check.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// The template's body is visible in this file alone, so a further number type needs its own line
// here.
template std::optional<int> parseNumber(std::string_view);
template std::optional<std::int64_t> parseNumber(std::string_view);
template std::optional<float> parseNumber(std::string_view);
template std::optional<double> parseNumber(std::string_view);

} // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Decodes UTF-8; a broken sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

std::string_view trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string> words(std::string_view text);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// The whole text as a number, or nothing. Number is int, std::int64_t, float or double.
template <class Number>
std::optional<Number> parseNumber(std::string_view text);

} // namespace engine

/*
 * Cuts tab-separated text into rows of string cells and converts a cell to a number only when a
 * caller asks for it. TextTable trims and splits the text and hands each TableRow its file name
 * and line number, so a row can report a bad cell without its table. The typed getters all go
 * through `text`, which checks that the cell exists, and the numeric ones then through `parse`.
 * Failures end in a thrown TableError that carries the position.
 */
#include "game/foundation/data/text_table.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace game {

TableError::TableError(std::string_view file, std::size_t line, std::size_t column, std::string_view problem)
    : FatalError(fmt::format("{}:{}:{}: {}", file, line, column, problem)) {}

TableError TableError::at(std::string_view file, std::string_view text, std::size_t offset, std::string_view problem) {
    const std::string_view before = text.substr(0, offset);
    // On the first line `rfind` returns npos, and adding 1 wraps it to 0, the start of the text.
    const std::size_t lineStart = before.rfind('\n') + 1;
    return {file, static_cast<std::size_t>(std::ranges::count(before, '\n')) + 1, before.size() - lineStart + 1,
            problem};
}

TableRow::TableRow(std::string file, std::size_t line, std::string_view text)
    : file_(std::move(file)), line_(line), cells_(engine::split(text, '\t')) {}

const std::string& TableRow::text(std::size_t column) const {
    if (column >= cells_.size())
        fail(column, fmt::format("the row ends after {} cells", cells_.size()));
    return cells_[column];
}

template <class Number>
Number TableRow::parse(std::size_t column, std::string_view item) const {
    std::string_view digits = engine::trim(item);
    // "+5" loses its plus and becomes "5". "+-5" keeps it, so that stripping can't turn it into a
    // valid -5.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);
    const std::optional<Number> value = engine::parseNumber<Number>(digits);
    // The finite check turns away infinities and NaN, which a float parser may accept as numbers.
    if (!value || !std::isfinite(*value))
        fail(column, fmt::format("\"{}\" is not {}", item, std::is_integral_v<Number> ? "an integer" : "a number"));
    return *value;
}

template <class Number>
std::vector<Number> TableRow::parseList(std::size_t column) const {
    std::vector<Number> values;
    // A blank cell has to be caught before the split, because `texts` keeps empty items and
    // `parse` would be given an empty one. For the same reason "1,,3" is an error and not a list
    // of two.
    if (!engine::trim(text(column)).empty())
        for (const std::string& item : texts(column))
            values.push_back(parse<Number>(column, item));
    return values;
}

int TableRow::integer(std::size_t column) const {
    return parse<int>(column, text(column));
}

float TableRow::number(std::size_t column) const {
    return parse<float>(column, text(column));
}

std::vector<std::string> TableRow::texts(std::size_t column) const {
    return engine::split(text(column), ',');
}

std::vector<int> TableRow::integers(std::size_t column) const {
    return parseList<int>(column);
}

std::vector<float> TableRow::numbers(std::size_t column) const {
    return parseList<float>(column);
}

void TableRow::fail(std::size_t column, std::string_view problem) const {
    throw TableError(file_, line_, column + 1, problem);
}

TextTable::TextTable(std::string file, std::string_view text, Header header) : file_(std::move(file)) {
    const std::string_view content = engine::trim(text);
    if (content.empty())
        return;
    // Blank lines that were trimmed off the top still count, so that an error names the line an editor shows.
    endLine_ += static_cast<std::size_t>(std::count(text.data(), content.data(), '\n'));
    // Each row takes the current line number and moves it on, so `endLine_` ends one past the last
    // row. With two blank lines on top and two rows, the rows get 3 and 4 and `endLine_` is 5.
    for (const std::string& line : engine::split(content, '\n'))
        rows_.emplace_back(file_, endLine_++, line);
    // The header goes only after numbering, so the data rows keep their true line numbers. Empty
    // content has returned by now, so there is a first row to erase.
    if (header == Header::skipped)
        rows_.erase(rows_.begin());
}

const TableRow& TextTable::operator[](std::size_t row) const {
    requireRows(row + 1);
    return rows_[row];
}

void TextTable::requireRows(std::size_t count) const {
    if (rows_.size() < count)
        fail(fmt::format("the table has {} rows and needs {}", rows_.size(), count));
}

void TextTable::fail(std::string_view problem) const {
    throw TableError(file_, endLine_, 1, problem);
}

} // namespace game

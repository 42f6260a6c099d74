#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"

namespace game {

/// A data file that breaks its rules. The message starts with "file:line:column", all counted from 1, and the column
/// is a cell.
class TableError : public engine::FatalError {
public:
    TableError(std::string_view file, std::size_t line, std::size_t column, std::string_view problem);

    /// For a file that is not a table: the place of byte `offset` of its text, with the column counted in bytes.
    static TableError at(std::string_view file, std::string_view text, std::size_t offset, std::string_view problem);
};

/// One line of a table. Columns are counted from 0; a cell that is missing or does not parse throws a TableError.
class TableRow {
public:
    TableRow(std::string file, std::size_t line, std::string_view text);

    const std::string& text(std::size_t column) const;
    int integer(std::size_t column) const;
    float number(std::size_t column) const;

    /// The comma-separated items of a cell. Empty items remain.
    std::vector<std::string> texts(std::size_t column) const;
    /// An empty cell is an empty list.
    std::vector<int> integers(std::size_t column) const;
    std::vector<float> numbers(std::size_t column) const;

    /// Reports a cell that parses but makes no sense to its reader.
    [[noreturn]] void fail(std::size_t column, std::string_view problem) const;

private:
    template <class Number>
    Number parse(std::size_t column, std::string_view item) const;
    template <class Number>
    std::vector<Number> parseList(std::size_t column) const;

    std::string file_;
    std::size_t line_;
    std::vector<std::string> cells_;
};

/// The rows of a tab-separated text.
class TextTable {
public:
    enum class Header { skipped, none };

    /// `file` names the text in error messages.
    TextTable(std::string file, std::string_view text, Header header = Header::skipped);

    std::size_t size() const { return rows_.size(); }
    /// Throws a TableError when the table is too short.
    const TableRow& operator[](std::size_t row) const;
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// Throws a TableError when the table has fewer rows.
    void requireRows(std::size_t count) const;
    /// Reports what the table as a whole lacks, at its end.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    std::string file_;
    std::size_t endLine_ = 1;
    std::vector<TableRow> rows_;
};

} // namespace game

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace artindex {

/// The table that tells the game where each picture lies: name, sheet, frame, stretchable border and opacity.
class ArtIndex {
public:
    /// Adds the pictures of the sheet `.../FOLDER/SHEET.svg`, whose text is `svg`.
    void addSheet(const std::filesystem::path& file, std::string_view svg);

    const std::string& table() const { return table_; }
    /// What is wrong with the sheets, each as "file:line: fault".
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::string table_;
    std::vector<std::string> errors_;
    std::map<std::string, std::string> placeOfName_;
};

} // namespace artindex

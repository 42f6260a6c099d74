/*
 * Builds the index from the sheets named on the command line and writes it only if none has a
 * fault.
 */
#include "artindex/art_index.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <span>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: marmaloo-artindex INDEX.tsv SHEET.svg...\n";
        return EXIT_FAILURE;
    }
    artindex::ArtIndex index;
    for (const char* sheet : std::span(argv + 2, argv + argc)) {
        // A file that cannot be opened reads as empty text, which the parser rejects, so it shows
        // up among the errors.
        std::ifstream file(sheet);
        index.addSheet(sheet, std::string(std::istreambuf_iterator<char>(file), {}));
    }
    for (const std::string& error : index.errors())
        std::cerr << error << '\n';
    // The output is opened, and thereby emptied, only when there are no errors; otherwise the old
    // index stays. The flush brings a failed write to light before the stream is tested.
    const bool written = index.errors().empty() && std::ofstream(argv[1]) << index.table() << std::flush;
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}

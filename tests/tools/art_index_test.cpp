/*
 * Feeds small sheets to ArtIndex as text and compares the table rows and the error messages, with
 * no files involved.
 */
#include "artindex/art_index.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::StartsWith;

std::string sheetWith(const std::string& pictures) {
    return "<svg width='100' height='50'>\n<svg id='pan' x='8' y='8' width='20' height='30'/>\n" + pictures + "</svg>";
}

TEST(ArtIndex, ListsFramesBordersAndOpacity) {
    artindex::ArtIndex index;
    // 'bar' starts at x 28, just where 'pan' ends: touching edges are no overlap. It has no y,
    // which reads as 0.
    index.addSheet(
        "art/ui/kit.svg",
        sheetWith("<svg id='bar' x='28' width='40' height='9.5' data-border='1 2 3 4' data-opaque='true'/>"));
    EXPECT_THAT(index.errors(), ElementsAre());
    EXPECT_EQ(index.table(), "ui/pan\tart/ui/kit.png\t8\t8\t20\t30\t0\t0\t0\t0\t0\n"
                             "ui/bar\tart/ui/kit.png\t28\t0\t40\t9.5\t1\t2\t3\t4\t1\n");
}

TEST(ArtIndex, NamesTheFileAndLineOfAFault) {
    // The first 'lid' shares only the corner from (27, 37) to (28, 38) with 'pan'; the second ends
    // at 96 + 5 = 101 on a sheet 100 wide. Each case must give exactly one error, so no fault may
    // hide or add another.
    const std::pair<std::string, std::string> cases[] = {
        {"<svg id='lid' x='27' y='37' width='5' height='5'/>", "'lid' overlaps 'pan'"},
        {"<svg id='lid' x='96' width='5' height='5'/>", "'lid' lies outside the sheet"},
        {"<svg id='pan' x='50' width='5' height='5'/>", "'ui/pan' is already drawn at art/ui/kit.svg:2"},
        {"<svg id='lid' x='50' width='5' height='5' data-border='1 2'/>", "data-border"},
        {"<svg id='lid' x='50'/>", "a picture needs"},
        {"<g>", "Start-end tags mismatch"},
    };
    for (const auto& [picture, fault] : cases) {
        artindex::ArtIndex index;
        index.addSheet("art/ui/kit.svg", sheetWith(picture));
        EXPECT_THAT(index.errors(), ElementsAre(StartsWith("art/ui/kit.svg:3: " + fault)));
    }
}

} // namespace

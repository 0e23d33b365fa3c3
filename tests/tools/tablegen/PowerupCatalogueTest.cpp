/*
 * Builds power-up catalogues from short tab-separated lists and checks the table they give and the
 * errors they report. Indices and meanings come from two small callbacks, so no generated table is
 * needed.
 */
#include "tools/tablegen/PowerupCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zorvane {
namespace {

// Two kanji and two components of a small table.
PowerupCatalogue Built(const std::string& list) {
    // The transparent comparator lets find take a string_view without building a string first.
    const std::map<std::string, int, std::less<>> indices = {
        {"右", 82}, {"火", 173}, {"宀", -16}, {"氵", -25}};
    // An unknown key is answered with 0. The list's "Right" is accepted against "right; right
    // side", so neither the case nor the whole meaning has to match.
    return PowerupCatalogue::Build(
        list,
        [&](std::string_view key) {
            const auto found = indices.find(key);
            return found == indices.end() ? 0 : found->second;
        },
        [](int index) { return index == 82 ? std::string("right; right side") : "fire"; });
}

TEST(PowerupCatalogueTest, KeysResolveToIndicesInListOrder) {
    const PowerupCatalogue catalogue = Built(
        "# kind\targument\tkey\n"
        "DIRECTION\tRIGHT\t右\t82\tRight\n"
        "SHAPE\thouse\t宀\n"
        "EXPLODE\t3\t氵\n"
        "SLOW_DOWN\t\t火\t173\tfire\n");
    EXPECT_TRUE(catalogue.Errors().empty());
    EXPECT_EQ(catalogue.Size(), 4);
    // The # line gives no row, and the key and its cross-check are not written. An empty argument
    // leaves its tab at the end of the row.
    EXPECT_EQ(catalogue.Table(),
              "82\tDIRECTION\tRIGHT\n-16\tSHAPE\thouse\n-25\tEXPLODE\t3\n173\tSLOW_DOWN\t");
}

TEST(PowerupCatalogueTest, EveryBadLineIsNamed) {
    struct Case {
        const char* line;
        const char* error;
    };
    // Each line holds one fault. SWIRL is followed by two spaces in its message because the empty
    // argument still takes its place.
    const Case cases[] = {
        {"SHAPE\thouse\t★", "the key ★ names no kanji or component"},
        {"SHAPE\tsquare\t宀", "SHAPE square is no kind and argument"},
        {"EXPLODE\t0\t宀", "EXPLODE 0 is no kind and argument"},
        {"SLOW_DOWN\t2\t宀", "SLOW_DOWN 2 is no kind and argument"},
        {"SWIRL\t\t宀", "SWIRL  is no kind and argument"},
        {"DIRECTION\tRIGHT\t右", "the kanji 右 comes without its number 82"},
        {"DIRECTION\tRIGHT\t右\t83\tright", "the key 右 is 82 in the tables, the list says 83"},
        {"DIRECTION\tRIGHT\t右\t82\tleft", "kanji 82 右 does not mean left"},
        {"SHAPE\thouse", "is not kind, argument, key"},
    };
    for (const Case& c : cases) {
        const PowerupCatalogue catalogue = Built(std::string(c.line) + "\n");
        ASSERT_EQ(catalogue.Errors().size(), 1u) << c.line;
        EXPECT_NE(catalogue.Errors()[0].find(c.error), std::string::npos) << catalogue.Errors()[0];
    }
}

TEST(PowerupCatalogueTest, AKeyTwiceIsAnError) {
    const PowerupCatalogue catalogue = Built("SHAPE\thouse\t宀\nSHAPE\tcrown\t宀\n");
    ASSERT_EQ(catalogue.Errors().size(), 1u);
    // Power-ups are counted from 1. The arguments differ, so the key alone decides what is a
    // repeat.
    EXPECT_NE(catalogue.Errors()[0].find("power-up 2: the key 宀 (-16) comes twice"),
              std::string::npos)
        << catalogue.Errors()[0];
}

}  // namespace
}  // namespace zorvane

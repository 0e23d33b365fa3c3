#include "engine/core/CaseFolding.h"
#include "engine/core/Utf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CaseFoldingTest, FoldsEveryScriptOneCodePointForOne) {
    struct Case {
        std::string text, folded;
    };
    const Case cases[] = {
        {"Water FIRE", "water fire"},
        {"ÉTÉ Ärger ÇA", "été ärger ça"},
        {"ВОДА Огонь", "вода огонь"},                      // Cyrillic
        {"ΣΟΦΙΑ σοφίας", "σοφια σοφίασ"},                  // final sigma folds with sigma
        {"Ｇｒａｄｅ：３", "ｇｒａｄｅ：３"},              // full-width letters stay full-width
        {"\u212A\u00B5", "k\u03BC"},                       // Kelvin sign, micro sign
        {"ß İ", "ß İ"},                                    // full foldings only: kept as they are
        {"\U00010400\U0001E900", "\U00010428\U0001E922"},  // outside the BMP
        {"日本 にほん ニホン", "日本 にほん ニホン"},      // no case, no kana folding
        {"a\xFF"
         "B",
         "a\uFFFDb"},  // invalid UTF-8
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaseFolding::Fold(c.text), c.folded) << c.text;
    }
}

// A folded character folds to itself, over the whole range, so folding both sides of a
// comparison once is enough.
TEST(CaseFoldingTest, FoldingTwiceChangesNothing) {
    int changed = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const char32_t once = CaseFolding::Fold(c);
        ASSERT_EQ(CaseFolding::Fold(once), once) << static_cast<uint32_t>(c);
        changed += once != c;
    }
    EXPECT_GT(changed, 1400);  // the table was read whole
}

}  // namespace
}  // namespace engine

/*
 * Checks how a lexigram, which holds either a kanji or a word, is saved and shown. Kanji save as
 * their index, words as their trimmed literal, and the display text adds the kind to the untrimmed
 * literal. Only a lexigram without a word object counts as null.
 */
#include "src/language/JapaneseLexigram.h"

#include "src/language/JapaneseWord.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

TEST(JapaneseLexigramTest, SaveAndDisplayForms) {
    // Create the scene first: it supplies the kanji tables through which 明 resolves to index 20.
    LanguageModelScene model;
    auto word = std::make_shared<JapaneseWord>();
    word->Init({{" 明日 ", "20", "あした (ashita)", "tomorrow"}}, nullptr);
    const struct {
        JapaneseLexigram lexigram;
        std::string save, literal, text;
        bool isNull;
    } cases[] = {
        {JapaneseLexigram(Kanji(-17)), "-17", Kanji(-17).Literal(),
         Kanji(-17).Literal() + "(Kanji)", false},
        {JapaneseLexigram(Kanji("明")), "20", "明", "明(Kanji)", false},
        {JapaneseLexigram(Kanji()), "0", "", "(Kanji)", false},  // an empty record is a kanji
        {JapaneseLexigram(word), "明日", " 明日 ", " 明日 (word)", false},
        {JapaneseLexigram(std::shared_ptr<JapaneseWord>()), "", "", "(word)", true},
        {JapaneseLexigram(), "", "", "(word)", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.lexigram.ToSaveString(), c.save);
        EXPECT_EQ(c.lexigram.ToLiteralString(), c.literal);
        EXPECT_EQ(c.lexigram.ToString(), c.text);
        EXPECT_EQ(c.lexigram.IsNull(), c.isNull) << c.text;
    }
}

}  // namespace
}  // namespace zorvane

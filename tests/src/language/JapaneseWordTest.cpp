/*
 * Checks a single JapaneseWord built straight from dictionary rows, without going through the
 * dictionary lookup. Init() turns the rows into parallel lists of indices, pronunciations and
 * definitions, optionally paired with English rows, and the getters format those lists or match an
 * answer against them. The stored interface language decides which definitions count as English,
 * and the kanji of a word come from the scene's tables.
 */
#include "src/language/JapaneseWord.h"

#include "engine/store/Prefs.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

using Rows = std::vector<JapaneseWord::Row>;

class JapaneseWordTest : public testing::Test {
  protected:
    // A row holds literal, index, pronunciation and definition. The optional second set of rows is
    // the English companion that a word in another language needs.
    static JapaneseWord Word(const Rows& rows, const Rows* english = nullptr) {
        JapaneseWord word;
        word.Init(rows, english);
        return word;
    }
    static void Interface(const std::string& code) {
        engine::Prefs::SetString("localization", code);
    }

    LanguageModelScene model;
};

TEST_F(JapaneseWordTest, PronunciationsAsOneText) {
    const JapaneseWord three =
        Word({{"w", "1", "あ (a)", "x"}, {"w", "1", "い (i)", "y"}, {"w", "1", "う (u)", "z"}});
    // The plain form ends each entry with a semicolon, the last one included; the numbered form
    // only puts semicolons between entries.
    EXPECT_EQ(three.GetAllPronunciations(false, "|"), "あ (a);い (i);う (u);");
    EXPECT_EQ(three.GetAllPronunciations(true, "|"),
              "<color=#FF0000>1)</color> あ (a); <color=#FF0000>2)</color> い (i); "
              "<color=#FF0000>3)</color> う (u)");
    // A single entry gets no number even when numbering is on, and surrounding blanks and a
    // trailing comma are cut off.
    EXPECT_EQ(Word({{"w", "1", " あ (a), ", "x"}}).GetAllPronunciations(true, ""), "あ (a)");
    EXPECT_EQ(Word({}).GetAllPronunciations(false, ""), "");
}

TEST_F(JapaneseWordTest, DefinitionsAsOneText) {
    const JapaneseWord same = Word({{"w", "1", "a", "dup"}, {"w", "1", "b", "dup"}});
    // The last flag merges equal definitions; without it, as in the next check, dup appears twice.
    EXPECT_EQ(same.GetAllDefinitions(false, false, false, true), "dup;");
    EXPECT_EQ(same.GetAllDefinitions(false, true, false, false),
              "dup;dup;");  // English reads no section
    EXPECT_EQ(same.GetAllDefinitions(true, false, false, false),
              "<color=#FF0000>1)</color> dup\n\n<color=#FF0000>2)</color> dup");
    // An index past the last sense gives this marker text and does not fail.
    EXPECT_EQ(same.GetDefinition(2, false, false), "[Load Error]");
    EXPECT_EQ(same.GetDefinition_EN(0), "dup");  // an English interface reads its own senses

    Interface("SP");
    const Rows english = {{"w", "1", "a", "sun"}};
    const JapaneseWord spanish = Word({{"w", "1", "a", "sol [sp]"}}, &english);
    // With another interface language the second flag appends the English section, and the notice
    // about automated translations follows. The single sense again gets no number.
    EXPECT_EQ(spanish.GetAllDefinitions(true, true, false, false),
              "sol [sp]\n\nEnglish:\nsun\n[Some translations are automated. Please report "
              "inaccuracies on last tab.]");
    EXPECT_EQ(spanish.LanguageCode(), "sp");
    // Only the bracketed code goes; the blank before it stays.
    EXPECT_EQ(JapaneseWord::RemoveLanguageCodeFromRawDefs("sol [sp]"), "sol ");
    // Under a Spanish interface a word without companion rows has no English text, whereas the
    // English interface above fell back on the word's own senses.
    EXPECT_EQ(Word({{"w", "1", "a", "x"}}).GetDefinition_EN(0), "[Load Error]");
}

TEST_F(JapaneseWordTest, LongAndShortRowsAndAMalformedOne) {
    const Rows english = {{"w", "9", "a", "first"}, {"w", "9", "a", "second"}};
    // A long row has five fields, with the list of all kanji indices placed before the highest
    // one. Both kinds may occur in one word.
    const JapaneseWord mixed =
        Word({{"w", "12,13", "13", "がっぴ", "long"}, {"w", "13", "つきひ", "short"}}, &english);
    EXPECT_EQ(mixed.Literal(), "w");
    // Only the long row supplies an index list, so this list is shorter than the definitions and
    // cannot be indexed by sense.
    EXPECT_EQ(mixed.GetIndices(), std::vector<std::string>{"12,13"});
    EXPECT_EQ(mixed.GetDefinitions(), (std::vector<std::string>{"long", "short"}));
    // The long row takes no English text but still uses up its position, so the short row in
    // second place gets "second".
    EXPECT_EQ(mixed.definitions_en, std::vector<std::string>{"second"});  // paired by position
    EXPECT_EQ(mixed.GetHighestHIinWord(), 13);

    // The index x is not a number. Reading stops at that row: senses read before it remain, but
    // the literal is left empty, which marks the word as unusable. A row with too few fields ends
    // the same way.
    const JapaneseWord broken = Word({{"w", "1", "a", "kept"}, {"w", "x", "b", "lost"}});
    EXPECT_EQ(broken.Literal(), "");
    EXPECT_EQ(broken.GetDefinitions(), std::vector<std::string>{"kept"});
    EXPECT_EQ(Word({{"w", "1", "a"}}).Literal(), "");
}

TEST_F(JapaneseWordTest, PartOfSpeechLabelsAreStrippedButNotSenseNumbers) {
    // Labels are removed one after another from the front only. A bracket holding a number is a
    // sense mark and stays, and so does one that is never closed.
    const struct {
        std::string definition, expected;
    } cases[] = {
        {"(n) (abbr) hundred-yen store", "hundred-yen store"},
        {"(1) first; (2) second", "(1) first; (2) second"},
        {"(unclosed label", "(unclosed label"},
        {"plain (n)", "plain (n)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Word({{"w", "1", "a", c.definition}}).GetDefinitionWithoutPartOfSpeech(0),
                  c.expected);
    }
}

TEST_F(JapaneseWordTest, NumbersBecomeKanjiNumeralsButZerosStay) {
    // 100, 1000 and 1,000 turn into a single numeral. Other numbers are replaced digit by digit,
    // so 15 becomes 一五, and their zeros and commas are left as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"2,000", "二,000"}, {"20", "二0"},  {"1000", "千"},
        {"1,000", "千"},     {"15", "一五"}, {"100", "百"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(JapaneseWord::SubstituteNumber(text), expected) << text;
    }
}

TEST_F(JapaneseWordTest, KanjiOfTheWordFromTheTables) {
    const JapaneseWord tomorrow = Word({{"明日", "20", "あした (ashita), あす (asu)", "tomorrow"}});
    // The row names only the highest index, 20; the full list comes from looking up each character
    // of the literal in order.
    EXPECT_EQ(tomorrow.GetHeisigIndices(), (std::vector<int>{20, 12}));
    EXPECT_EQ(tomorrow.GetComponentKanji().ToIndexList(), "20,12");
    EXPECT_EQ(tomorrow.GetEquation(false), "明(bright) + 日(day)");
    EXPECT_EQ(tomorrow.GetSizeOfLiteral(), 2);
    const JapaneseWord day = Word({{"日", "12", "ひ (hi)", "day"}});
    // An equation for a single kanji would only repeat the word, so it is given on request alone.
    // A word without kanji has none even then.
    EXPECT_EQ(day.GetEquation(false), "");
    EXPECT_EQ(day.GetEquation(true), "日(day)");
    EXPECT_EQ(Word({{"すし", "0", "すし (sushi)", "sushi"}}).GetEquation(true), "");
}

TEST_F(JapaneseWordTest, PronunciationMatching) {
    const JapaneseWord tomorrow = Word({{"明日", "20", "あした (ashita), あす (asu)", "tomorrow"}});
    // Giving the literal itself is enough, even beside a wrong reading. Otherwise a single wrong
    // reading spoils a right one, as the third check shows.
    EXPECT_TRUE(tomorrow.IsMatchingPronunciation({"きょう", "明日"}));
    // One answer may hold several readings, separated by the Japanese comma.
    EXPECT_TRUE(tomorrow.IsMatchingPronunciation({"あした、あす"}));
    EXPECT_FALSE(tomorrow.IsMatchingPronunciation({"あした", "きょう"}));
    // Katakana romaji is upper-case; the comparison is not.
    const JapaneseWord today = Word({{"今日", "9", "きょう (kyou)", "today"}});
    EXPECT_TRUE(today.IsMatchingPronunciation({" キョウ "}));
    // Digits are accepted for a number word: 10 matches 十.
    EXPECT_TRUE(Word({{"十", "2", "じゅう (juu)", "ten"}}).IsMatchingPronunciation({"10"}));
}

TEST_F(JapaneseWordTest, LiteralListKeepsCharactersWhole) {
    // 𠮷 lies beyond the basic plane and takes two UTF-16 units, so splitting by unit would tear it
    // apart.
    EXPECT_EQ(Word({{"𠮷野", "1", "a", "b"}}).GetLiteralList(),
              (std::vector<std::string>{"𠮷", "野"}));
    // か followed by the combining voicing mark is two code points but one visible character, and
    // has to remain one entry.
    EXPECT_EQ(Word({{"か\u3099き", "1", "a", "b"}}).GetLiteralList(),
              (std::vector<std::string>{"か\u3099", "き"}));
    EXPECT_TRUE(JapaneseWord().GetLiteralList().empty());
}

}  // namespace
}  // namespace zorvane

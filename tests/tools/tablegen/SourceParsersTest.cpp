/*
 * Feeds short sources written in the tests to the parsers and table builders and compares the
 * results exactly. Decomposition records are parsed first and then numbered by ComponentTables,
 * and EDICT lines are parsed first and then turned into rows by WordTables. Emoji annotations and
 * FreeDict entries each go through one parser of their own. The inputs are held in the code, so no
 * data file is needed.
 */
#include "src/devtools/FreeDict.h"
#include "src/language/JapaneseString.h"
#include "tools/tablegen/ComponentTables.h"
#include "tools/tablegen/Decomposition.h"
#include "tools/tablegen/EdictFile.h"
#include "tools/tablegen/EmojiCandidates.h"
#include "tools/tablegen/WordTables.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

namespace zorvane {
namespace {

TEST(EdictFileTest, SplitsSensesAndKeepsTheirPartOfSpeech) {
    struct Case {
        const char* line;
        const char* reading;
        std::vector<std::string> senses;
        bool common;
    };
    // Glosses parted by slashes within one sense are joined with "; " and the sense numbers are
    // dropped. (P) sets the common flag and, like the EntL number, does not become a sense.
    const Case cases[] = {
        {"会社 [かいしゃ] /(n) (1) company/corporation/(n) (2) workplace/(P)/",
         "かいしゃ",
         {"(n) company; corporation", "(n) workplace"},
         true},
        // A later sense without its own part of speech keeps the one before.
        {"上げる [あげる] /(v1,vt) (1) to raise/(2) to give/",
         "あげる",
         {"(v1,vt) to raise", "(v1,vt) to give"},
         false},
        // A kana word is its own reading; tags inside an unnumbered gloss stay in it.
        {"インディヘナ /(n) indigenous peoples (spa:)/EntL1234/",
         "インディヘナ",
         {"(n) indigenous peoples (spa:)"},
         false},
    };
    for (const Case& c : cases) {
        const EdictFile::Line line = EdictFile::ParseLine(c.line);
        EXPECT_EQ(line.reading, c.reading) << c.line;
        EXPECT_EQ(line.senses, c.senses) << c.line;
        EXPECT_EQ(line.common, c.common) << c.line;
    }
}

TEST(DecompositionTest, ExpandsNumberedShapesAndRepeats) {
    const Decomposition decomposition = Decomposition::Parse(
        "B:c()\n"
        "A:r3tr(B)\n"
        "C:d(10001,D)\n"
        "10001:ra(B)\n"
        "C:a(X,Y)\n"          // a second record of a character is ignored
        "D:lock(B,㇒)junk\n"  // text after the parts is ignored
        "E:d/t(D,B)\n");
    // The shape r3tr repeats its part three times. In C the numbered shape 10001 is replaced by
    // its own parts, B twice, before D follows. Its record comes after the one that uses it, so
    // the order of records does not matter here.
    EXPECT_EQ(decomposition.Parts("A"), (std::vector<std::string>{"B", "B", "B"}));
    EXPECT_EQ(decomposition.Parts("C"), (std::vector<std::string>{"B", "B", "D"}));
    EXPECT_EQ(decomposition.Parts("D"), (std::vector<std::string>{"B", "㇒"}));
    // B has a record without parts and ㇒ has no record at all; both count as single strokes.
    EXPECT_TRUE(decomposition.IsSingleStroke("B"));
    EXPECT_TRUE(decomposition.IsSingleStroke("㇒"));
    EXPECT_TRUE(decomposition.IsStrokesOnly("C", {}));
    EXPECT_FALSE(decomposition.IsStrokesOnly("C", {"D"}));  // stops at a whole kanji
    EXPECT_TRUE(decomposition.IsGraphical("E"));
    EXPECT_FALSE(decomposition.IsGraphical("C"));
}

TEST(DecompositionTest, LoopingAndDeeplyRepeatedShapesEndAndLoopsAreReported) {
    const Decomposition looping = Decomposition::Parse("A:d(x,1)\n1:rrefl(1,1)\n");
    EXPECT_EQ(looping.Parts("A"), (std::vector<std::string>{"x"}));
    // Shape 1 names itself twice. Each mention is dropped from the parts and reported, so the same
    // loop is listed two times and x alone remains.
    EXPECT_EQ(looping.Loops(), (std::vector<std::string>{"1 -> 1", "1 -> 1"}));

    const Decomposition mutual = Decomposition::Parse("A:d(2,y)\n2:a(3,p)\n3:a(q,2)\n");
    // A opens 2, which opens 3: that gives q, the way back to 2 is cut, and p and y follow as the
    // expansion returns. Only the link that closes the circle is reported.
    EXPECT_EQ(mutual.Parts("A"), (std::vector<std::string>{"q", "p", "y"}));
    EXPECT_EQ(mutual.Loops(), (std::vector<std::string>{"3 -> 2"}));

    // Twenty levels of doubled shapes, no loop: the list stops at a bound.
    std::string records = "A:d(1,1)\n";
    // Each level doubles the next, so A would expand to 2^20, about a million, parts. The bound
    // keeps the list to 1024 at most, and this must not be reported as a loop.
    for (int level = 1; level < 20; ++level) {
        records += fmt::format("{}:a({},{})\n", level, level + 1, level + 1);
    }
    records += "20:a(z)\n";
    const Decomposition deep = Decomposition::Parse(records);
    EXPECT_TRUE(deep.Loops().empty());
    EXPECT_LE(deep.Parts("A").size(), 1024u);
}

TEST(ComponentTablesTest, NumbersComponentsAsTheyFirstOccurSkippingMinus44) {
    // K1 is prime; every later kanji is K1 and a stroke-only component of its own, the last one
    // outside the BMP.
    std::vector<std::string> literals{"K1"};
    std::string records = "K1:d(㇒,㇏)\n";
    // The kanji K2 to K50 each bring one new component, which makes 49. Numbering goes down from
    // -1 and leaves out -44, so position 42 has -43 and position 43 has -45.
    for (int i = 2; i <= 50; ++i) {
        const std::string component = i == 50 ? "𠂉" : "C" + std::to_string(i);
        literals.push_back("K" + std::to_string(i));
        records += literals.back() + ":a(K1," + component + ")\n" + component + ":d(㇒,㇏)\n";
    }
    const ComponentTables tables = ComponentTables::Build(literals, Decomposition::Parse(records));
    EXPECT_TRUE(tables.Errors().empty());
    ASSERT_EQ(tables.Components().size(), 49u);
    EXPECT_EQ(tables.Components()[0].index, -1);
    EXPECT_EQ(tables.Components()[0].firstAppearance, 2);
    EXPECT_EQ(tables.Components()[42].index, -43);
    EXPECT_EQ(tables.Components()[43].index, -45);
    // A component outside the BMP gets a private-use character as its literal, while its real form
    // is kept in character.
    EXPECT_EQ(tables.Components().back().literal, "\uEE00");
    EXPECT_EQ(tables.Components().back().character, "𠂉");
    EXPECT_TRUE(tables.IsPrime(1));
    EXPECT_EQ(tables.DealParts(2), (std::vector<int>{1, -1}));
    // The key lists -1 before 1 although the parts are dealt as 1 and -1, so it does not follow
    // the order of dealing. Zeros fill the unused columns.
    EXPECT_EQ(tables.PrimeKey(2), "-1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
}

TEST(ComponentTablesTest, AKanjiSplitIntoOneOtherKanjiAloneIsDealtWhole) {
    // B is a changed form of kanji A, as 夕 of 勺 and 入 of 人: one block merges into nothing.
    const ComponentTables tables = ComponentTables::Build(
        {"A", "B", "C"},
        Decomposition::Parse("A:a(X,Y)\nX:d(p,q)\nY:d(r,s)\nB:mtl(A)\nC:a(B,X)\n"));
    EXPECT_TRUE(tables.Errors().empty());
    EXPECT_FALSE(tables.IsPrime(1));
    EXPECT_TRUE(tables.IsPrime(2));
    EXPECT_TRUE(tables.DealParts(2).empty());
    // B is dealt as one piece here, not opened into A or its parts. X is -1 because it already
    // occurs first in A.
    EXPECT_EQ(tables.DealParts(3), (std::vector<int>{2, -1}));
    // B counts as a prime itself. If it took over the key of A, the two could not be told apart by
    // their primes.
    EXPECT_NE(tables.PrimeKey(2), tables.PrimeKey(1));
}

// Neither kanji can be reduced to primes, as each needs the other. Build must still return, with
// the circle among its errors.
TEST(ComponentTablesTest, ReportsKanjiMadeOfEachOther) {
    const ComponentTables tables = ComponentTables::Build(
        {"A", "B"}, Decomposition::Parse("A:a(B,X)\nB:a(A,X)\nX:d(㇒,㇏)\n"));
    ASSERT_FALSE(tables.Errors().empty());
    EXPECT_NE(tables.Errors().front().find("made of itself"), std::string::npos);
}

TEST(EmojiCandidatesTest, KeepsPictographsWhoseKeywordIsAKanji) {
    const std::string ja = R"(<ldml><annotations>
        <annotation cp="🐕">いぬ | 犬 | ペット</annotation>
        <annotation cp="🐕" type="tts">犬</annotation>
        <annotation cp="○">丸 | 円</annotation>
        <annotation cp="🎯">的 | 命中</annotation>
        </annotations></ldml>)";
    const std::string en =
        R"(<ldml><annotations><annotation cp="🐕" type="tts">dog</annotation></annotations></ldml>)";
    // The callback says which keywords are kanji of the tables. A pair needs both a keyword it
    // accepts and a pictograph, and the listing adds the English name from the tts annotation.
    const EmojiCandidates candidates = EmojiCandidates::Parse(
        ja, en, [](std::string_view text) { return text == "犬" || text == "丸"; });
    EXPECT_TRUE(candidates.IsCandidate("犬", "🐕"));
    EXPECT_FALSE(candidates.IsCandidate("丸", "○"));  // a symbol, not an emoji
    EXPECT_FALSE(candidates.IsCandidate("的", "🎯"));  // not a kanji of the tables
    EXPECT_EQ(candidates.Listing(), "犬\t🐕\tdog\n");
}

TEST(FreeDictTest, WritesOneEdictLinePerWrittenHeadword) {
    const std::string entry =
        " [ichi1]  会社 /kaiɕa/, かいしゃ /kaiɕa/\n(noun (common))\n(f) Firma, (n) Unternehmen\n";
    // dictd writes offsets and lengths in base-64 digits.
    const std::string_view digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Two digits, the higher first, cover lengths up to 4095: 160 is 2 * 64 + 32 and is written
    // "Cg". The offset "A" is 0.
    const std::string length{digits[entry.size() / 64], digits[entry.size() % 64]};
    const std::string index =
        "00-database-info\tA\tB\n会社\tA\t" + length + "\nかいしゃ\tA\t" + length + "\n";
    // Both headwords point to the same entry but only 会社 gets a line; the kana one serves as its
    // reading. The database record and the line about the part of speech are left out.
    EXPECT_EQ(FreeDict::ToEdict(index, entry, false),
              "会社 [かいしゃ] /(f) Firma, (n) Unternehmen/\n");
    // The last argument adds an EntL number to the line, which is 1 for this first entry.
    EXPECT_EQ(FreeDict::ToEdict(index, entry, true),
              "会社 [かいしゃ] /(f) Firma, (n) Unternehmen/EntL1/\n");
}

TEST(WordTablesTest, MergesReadingsAndRebuildsTheCommonFile) {
    const std::map<std::string, int> kanji = {{"日", 12}, {"本", 211}, {"会", 1173}, {"社", 1174}};
    WordTables words(
        [&](std::string_view c) {
            // A character outside the set gives 0, which is how 員 keeps 会社員 out of the rows.
            return kanji.count(std::string(c)) ? kanji.at(std::string(c)) : 0;
        },
        [](std::string_view kana) { return JapaneseString::toRomaji(kana); });
    words.Build(EdictFile::Parse(
        "header\n"
        "日本 [にっぽん] /(n) Japan/\n"
        "日本 [にほん] /(n) Japan/(P)/\n"
        "会社員 [かいしゃいん] /(n) office worker/(P)/\n"  // 員 is not a kanji of the set
        "日本会社 [にほんかいしゃ] /(n) too long/\n"
        "会社 [かいしゃ] /(n) (1) company/(2) workplace/(P)/\n"));
    // The two 日本 lines share a definition and become one row with both readings, while the two
    // senses of 会社 stay apart. The index is the highest of the word's kanji: 211 from 12 and 211.
    // 日本会社 gets no row although all its characters are in the set.
    EXPECT_EQ(words.StandardRows(),
              (std::vector<std::string>{"日本\t211\tにっぽん (nippon), にほん (nihon)\t(n) Japan",
                                        "会社\t1174\tかいしゃ (kaisha)\t(n) company",
                                        "会社\t1174\tかいしゃ (kaisha)\t(n) workplace"}));
    // Only the にほん line is marked (P), so the common row drops the other reading.
    EXPECT_EQ(words.CommonRows().front(), "日本\t211\tにほん (nihon)\t(n) Japan");
    EXPECT_EQ(words.ConversionLines(), (std::vector<std::string>{"0", "1", "2"}));
    const auto join = [](const std::vector<std::string>& rows) {
        std::string text;
        for (const std::string& row : rows) {
            text += (text.empty() ? "" : "\n") + row;
        }
        return text;
    };
    // The rows are joined without a final line feed, and the common rows must come back exactly
    // from the standard ones and the two helper lists.
    EXPECT_EQ(WordTables::DeriveCommon(join(words.StandardRows()), join(words.ReferenceLines()),
                                       join(words.ConversionLines())),
              join(words.CommonRows()));
    // The four are both 日本 lines, 会社 and also 日本会社, which is counted here though it gets no row.
    EXPECT_EQ(words.linesInSet, 4);  // the lines with 員 are out
    EXPECT_EQ(words.clearableForms, 2);
}

}  // namespace
}  // namespace zorvane

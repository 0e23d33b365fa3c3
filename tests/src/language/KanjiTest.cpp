/*
 * Checks a single Kanji record: how it is found by literal or index, what its columns hold, and
 * how readings, meanings and equations are composed from them. Standalone kanji have positive
 * indices and readings; components have negative ones and no reading. Further tests follow the
 * decomposition both ways, from a kanji to its parts and from a part to the kanji that hold it.
 * Anything the tables lack becomes an empty record with index 0.
 */
#include "src/language/Kanji.h"

#include "engine/store/Prefs.h"
#include "src/language/ArabicTextFixer.h"
#include "src/language/KanjiHand.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_map>

namespace zorvane {
namespace {

using Return = Kanji::ReadingReturnType;
using Amount = Kanji::ReadingAmountType;
using Kana = Kanji::ReadingKanaType;

class KanjiTest : public testing::Test {
  protected:
    LanguageModelScene model;
};

// Lists the literals of a hand in order, so that parts can be compared as text.
std::vector<std::string> Literals(const KanjiHand& hand) {
    std::vector<std::string> literals;
    for (const Kanji& k : hand) {
        literals.push_back(k.Literal());
    }
    return literals;
}

TEST_F(KanjiTest, ALiteralAndItsIndexNameTheSameKanji) {
    const Kanji byLiteral("明");
    const Kanji byIndex(20);
    EXPECT_EQ(byLiteral.Index(), 20);
    EXPECT_EQ(byLiteral, byIndex);
    // Equal records must hash alike, or the map lookup below would miss the entry made from the
    // other form.
    EXPECT_EQ(std::hash<Kanji>()(byLiteral), std::hash<Kanji>()(byIndex));
    std::unordered_map<Kanji, int> seen{{byLiteral, 1}};
    EXPECT_EQ(seen.count(byIndex), 1u);
}

TEST_F(KanjiTest, WhatTheTablesLackIsAnEmptyRecordThatEqualsNothing) {
    // In turn: an index past the end, a literal in no table, a text of two kanji, the index
    // skipped by the numbering, and a default record.
    for (const Kanji& empty : {Kanji(5000), Kanji("x"), Kanji("明日"), Kanji(-44), Kanji()}) {
        EXPECT_EQ(empty.Index(), 0);
        EXPECT_EQ(empty.Literal(), "");
        EXPECT_FALSE(empty.IsStandalone());
        // An empty record is not equal even to itself, so test for one by its index 0 and not by
        // comparing with Kanji().
        EXPECT_FALSE(empty.Equals(empty));
        EXPECT_EQ(empty.GetHashCode(), 0u);
        // The numbers are 0 here, unlike the -1 of a known kanji whose data row is missing.
        EXPECT_EQ(empty.Grade(), 0);
        EXPECT_EQ(empty.JLPT(), 0);
        // Asking for the parts is what could put key 0 into a cache; the checks after the loop
        // show that it did not.
        EXPECT_EQ(empty.GetPrimeComponents().Size(), 0);
    }
    // No cache ever files an empty record.
    EXPECT_EQ(KanjiControl::primeComponentCache.count(0), 0u);
    EXPECT_EQ(KanjiControl::numDealComponentCache.count(0), 0u);
}

TEST_F(KanjiTest, ARecordCarriesEveryColumnOfTheTables) {
    const Kanji moon(13);
    EXPECT_EQ(moon.Literal(), "月");
    EXPECT_TRUE(moon.IsStandalone());
    // Without an entry in that table the index itself serves as the id, for components too.
    EXPECT_EQ(moon.GetIndex2ID(), 13);  // the shipped index-to-id table is empty
    EXPECT_EQ(moon.meaning, "month; moon");
    EXPECT_EQ(moon.GetMeaning_EN(), "month; moon");
    // The meanings are separated by "; ", and the first one is the text before the first
    // separator.
    EXPECT_EQ(moon.GetFirstMeaning(false, true), "month");
    EXPECT_EQ(moon.Grade(), 1);
    EXPECT_EQ(moon.StrokeCount(), 4);
    EXPECT_EQ(moon.Frequency(), 23);
    EXPECT_EQ(moon.JLPT(), 5);
    EXPECT_EQ(moon.Emoji(), "🌙");
    // The code point of 月, U+6708, as hexadecimal digits without a prefix.
    EXPECT_EQ(moon.GetLiteralHexCode(), "6708");
    EXPECT_EQ(Kanji(-15).GetIndex2ID(), -15);
}

TEST_F(KanjiTest, ReadingsBySelection) {
    const Kanji moon("月");
    // Kun readings are hiragana with romaji in lower case, on readings katakana with romaji in
    // capitals. DEFAULT mixes both kinds, and the combined form puts the romaji in brackets after
    // each kana.
    struct Case {
        Return what;
        Amount amount;
        Kana kana;
        std::string expected;
    } cases[] = {
        {Return::ROMAJI_AND_KANA, Amount::ALL_READINGS, Kana::DEFAULT,
         "つき (tsuki), ゲツ (GETSU), ガツ (GATSU)"},  // the word 月 is read つき most
        {Return::KANA, Amount::ALL_READINGS, Kana::DEFAULT, "つき, ゲツ, ガツ"},
        {Return::ROMAJI, Amount::FIRST_READING, Kana::KUN_YOMI_HIRAGANA, "tsuki"},
        {Return::ROMAJI_AND_KANA, Amount::FIRST_READING, Kana::ON_YOMI_KATAKANA, "ゲツ (GETSU)"},
        {Return::ROMAJI, Amount::ALL_READINGS, Kana::ON_YOMI_KATAKANA, "GETSU, GATSU"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(moon.GetReading(c.what, c.amount, c.kana), c.expected);
    }
    // 22 has on-readings only.
    EXPECT_EQ(Kanji(22).GetReading(Return::KANA, Amount::FIRST_READING, Kana::KUN_YOMI_HIRAGANA),
              "");
}

// An Arabic interface shapes meanings for display (parentheses swapped), never for speech, and
// never the English ones.
TEST_F(KanjiTest, ArabicDisplayShapesOnlyTheDisplayedMeaning) {
    // Set after the model has loaded, so the stored meaning stays as it is and only its shaping on
    // output changes.
    engine::Prefs::SetString("localization", "AR");
    const Kanji one(1);  // "one; one radical (no.1)"
    // The argument true asks for the text to be spoken, which must stay unshaped.
    EXPECT_EQ(one.GetMeaning(true), one.meaning);
    EXPECT_NE(one.GetMeaning(false), one.meaning);
    EXPECT_EQ(one.GetMeaning(false), ArabicTextFixer::Fix(one.meaning, true));
    EXPECT_EQ(one.GetFirstMeaning_EN(), "one");
}

TEST_F(KanjiTest, AComponentHasNoReadingAndAQuotedMeaning) {
    const Kanji knife(-15);
    EXPECT_EQ(knife.Literal(), "⺈");
    EXPECT_FALSE(knife.IsStandalone());
    // nullopt says that readings do not apply at all, as opposed to a kanji that has none of the
    // requested type.
    EXPECT_EQ(knife.GetReading(Return::ROMAJI_AND_KANA, Amount::ALL_READINGS, Kana::DEFAULT),
              std::nullopt);
    EXPECT_EQ(knife.GetFirstMeaning(false, false), "knife");  // from the component meanings
    // The quotation marks are added by the equation to set component meanings apart;
    // GetFirstMeaning returns the bare word.
    EXPECT_EQ(knife.GetKanjiEquation(false, true, false), "⺈(\"knife\")");
}

TEST_F(KanjiTest, EquationsShowTheImmediateParts) {
    const Kanji bright("明");
    // The first flag puts the kanji itself and " = " in front of the parts. The third lists all
    // meanings of each part instead of the first.
    EXPECT_EQ(bright.GetKanjiEquation(true, false, false), "明(bright) = 日(day) + 月(month)");
    EXPECT_EQ(bright.GetKanjiEquation(false, false, true),
              "日(day; sun; Japan; counter for days) + 月(month; moon)");
    EXPECT_EQ(Kanji("休").GetKanjiEquation_EN(true, false, false),
              "休(rest) = 亻(\"radical number 9\") + 木(tree)");
    const Kanji one("一");  // a primitive
    ASSERT_TRUE(one.IsPrime());
    // A primitive has no parts to add up, so its equation is empty unless the second flag asks for
    // the kanji itself.
    EXPECT_EQ(one.GetKanjiEquation(false, false, false), "");
    EXPECT_EQ(one.GetKanjiEquation(false, true, false), "一(one)");
    // A primitive is its own only part in both decompositions, so neither list is empty for it.
    EXPECT_EQ(Literals(one.GetPrimeComponents()), std::vector<std::string>{"一"});
    EXPECT_EQ(Literals(one.GetDealComponents()), std::vector<std::string>{"一"});
    EXPECT_TRUE(bright.DoesEquationHaveAllDisplayableCharacters());
}

TEST_F(KanjiTest, ContainmentCountsRepeatedPrimitives) {
    const Kanji forest("森"), grove("林"), tree("木");
    // Stated as a multiple because 木 is itself made of smaller primitives, so the count for 森 is
    // not simply 3.
    EXPECT_EQ(forest.GetPrimeComponentCount(), 3 * tree.GetPrimeComponentCount());
    // Containment compares how often each primitive occurs: 森 has enough for the two 木 of 林, but 林
    // falls one 木 short of 森.
    EXPECT_TRUE(forest.ContainsAllComponents(grove));
    EXPECT_TRUE(forest.ContainsAllComponents(tree));
    EXPECT_FALSE(grove.ContainsAllComponents(forest));
    // ContainsPrimeComponent looks at the primitives only, so it finds a primitive of 木 but not 木,
    // which is an immediate part.
    EXPECT_TRUE(grove.ContainsPrimeComponent(tree.GetPrimeComponents().GetKanji(0)));
    EXPECT_FALSE(grove.ContainsPrimeComponent(tree));  // not itself a primitive
    EXPECT_TRUE(Kanji("明").ContainedInDealOrPrimeComponents(Kanji("日")));
    EXPECT_FALSE(Kanji("明").ContainedInDealOrPrimeComponents(tree));
}

TEST_F(KanjiTest, KanjiContainingAPartComeStandaloneFirstInIndexOrder) {
    const Kanji tree("木");
    const std::vector<Kanji> containing = tree.GetKanjiContainingThisKanji();
    ASSERT_FALSE(containing.empty());
    EXPECT_NE(std::find(containing.begin(), containing.end(), Kanji("林")), containing.end());
    EXPECT_NE(std::find(containing.begin(), containing.end(), Kanji("休")), containing.end());
    // A kanji is not listed among those that contain it.
    EXPECT_EQ(std::find(containing.begin(), containing.end(), tree), containing.end());
    for (const Kanji& k : containing) {
        // Each result must have 木 as an immediate part; sharing its primitives is not enough.
        EXPECT_TRUE(k.ContainsDealComponent(tree)) << k.Literal();
    }
    // Marks the end of the standalone stretch, which is then checked for ascending order. If there
    // are no components this is the end of the list, and all of it is checked.
    const auto firstComponent = std::find_if(containing.begin(), containing.end(),
                                             [](const Kanji& k) { return k.Index() < 0; });
    EXPECT_TRUE(
        std::is_sorted(containing.begin(), firstComponent,
                       [](const Kanji& a, const Kanji& b) { return a.Index() < b.Index(); }));
}

}  // namespace
}  // namespace zorvane

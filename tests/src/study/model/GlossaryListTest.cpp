/*
 * Steps glossary lists of all kanji, all words, the favorites and the history to their end and
 * compares the rows, by saved form, with the language tables. A list outlives its builds: each
 * search makes a new GlossaryBuild over it, so what is kept between two searches is kept by the
 * list. The word tests fill the flat word list before they search, since their expected rows come
 * from it. The favorites and history tests write the stored text themselves.
 */
#include "src/study/model/GlossaryBuild.h"
#include "src/study/model/GlossaryList.h"
#include "src/study/model/History.h"

#include "engine/store/Prefs.h"
#include "src/grid/model/Favorites.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvane {
namespace {

using Source = GlossaryList::Source;

// The list is taken by reference and may be searched again with the texts it already holds. Step
// returns false while candidates remain, so rows are read only after it has returned true.
std::vector<std::string> RowsOf(GlossaryList& list, const std::string& search) {
    GlossaryBuild build(list, search);
    while (!build.Step()) {
    }
    std::vector<std::string> rows;
    for (int row = 0; row < build.NumberOfRows(); ++row) {
        rows.push_back(build.RowSavedForm(row));
    }
    return rows;
}

class GlossaryListTest : public testing::Test {
  protected:
    LanguageModelScene model{LanguageModelScene::Words::Loaded};
};

TEST_F(GlossaryListTest, AllKanjiInTheirOrderAndTheNumberForms) {
    GlossaryList kanji(Source::ALL_KANJI);
    GlossaryBuild blank(kanji, " ");
    // The budget of an hour keeps time from ending the slice, so only the count can.
    EXPECT_FALSE(blank.Step(1000, SliceBudget(std::chrono::hours(1))));
    EXPECT_EQ(blank.Tested(), 1000);  // a slice takes at most a thousand
    while (!blank.Step()) {
    }
    // 2200 kanji and the numbers -1 to -180 without -44 make 2200 + 179 = 2379 rows. Row 2200 is
    // -1 and row 2242 is -43; past the gap each number is one further on, so row 2378 is -180.
    ASSERT_EQ(blank.NumberOfRows(), 2379);
    EXPECT_EQ(blank.RowSavedForm(0), "1");
    EXPECT_EQ(blank.RowSavedForm(2199), "2200");
    EXPECT_EQ(blank.RowSavedForm(2200), "-1");
    EXPECT_EQ(blank.RowSavedForm(2242), "-43");
    EXPECT_EQ(blank.RowSavedForm(2243), "-45");  // -44 is no kanji
    EXPECT_EQ(blank.RowSavedForm(2378), "-180");
    EXPECT_EQ(blank.Search().SearchButtonIcon(), GlossarySearch::searchIcon);
    EXPECT_TRUE(blank.RowData(2200).lexigram.isKanji);
    EXPECT_EQ(blank.RowData(2200).lexigram.kanji->Index(), -1);

    const std::vector<std::string> third = RowsOf(kanji, "GRADE:3");
    int gradeThree = 0;
    for (int index = 1; index <= KanjiControl::MAX_KANJI_INDEX; ++index) {
        gradeThree += Kanji(index).Grade() == 3;
    }
    // The count runs over the positive indices only, so the two agree only if no row with a
    // negative index matches grade 3.
    EXPECT_EQ(static_cast<int>(third.size()), gradeThree);

    GlossaryBuild none(kanji, "grade:three");
    while (!none.Step()) {
    }
    EXPECT_TRUE(none.ShowsNoResults());
    EXPECT_EQ(none.Search().SearchButtonIcon(), GlossarySearch::cancelIcon);
    EXPECT_EQ(RowsOf(kanji, "index:5"), std::vector<std::string>{"5"});
}

TEST_F(GlossaryListTest, AllWordsByTheirKanjiAndByTerms) {
    JapaneseWordControl::UpdateFlatWordList(KanjiControl::MAX_KANJI_INDEX);
    GlossaryList words(Source::ALL_WORDS);
    std::vector<std::string> withFive;
    for (const std::string& literal : JapaneseWordControl::GetFlatWordList()) {
        if (literal.find(Kanji(5).Literal()) != std::string::npos) {
            withFive.push_back(literal);
        }
    }
    // Without this an empty expectation would also pass for a search that finds nothing.
    ASSERT_FALSE(withFive.empty());
    EXPECT_EQ(RowsOf(words, "index:5"), withFive);
    const std::vector<std::string> water = RowsOf(words, "water");
    EXPECT_FALSE(water.empty());
    // Reading stops at two spaces in a row, so "fire" is dropped and the rows equal those of
    // "water". With one space both terms must match, which leaves fewer.
    EXPECT_EQ(RowsOf(words, "water  fire"), water);
    EXPECT_LT(RowsOf(words, "water fire").size(), water.size());
    EXPECT_EQ(RowsOf(words, "").size(), JapaneseWordControl::GetFlatWordList().size());
}

// Texts are made once and kept; new tables or a new dictionary make them again.
TEST_F(GlossaryListTest, TextsAreKeptUntilTheTablesOrTheDictionaryAreSetUpAgain) {
    GlossaryList kanji(Source::ALL_KANJI);
    // This first search makes the texts from the English meanings, so the change below meets texts
    // that are already kept.
    EXPECT_EQ(RowsOf(kanji, "sonne"), std::vector<std::string>{});
    KanjiControl::meaningDataDic.Set(12, "Sonne; Tag");  // as a German set-up would read it
    EXPECT_EQ(RowsOf(kanji, "sonne"), std::vector<std::string>{});
    // Only this call makes the new meaning searchable; setting the table entry alone did not.
    KanjiControl::OnKanjiControlReady();
    const std::vector<std::string> sun = RowsOf(kanji, "sonne");  // 日 and what has 日 as a part
    ASSERT_FALSE(sun.empty());
    EXPECT_EQ(sun.front(), "12");

    JapaneseWordControl::UpdateFlatWordList(KanjiControl::MAX_KANJI_INDEX);
    GlossaryList words(Source::ALL_WORDS);
    const size_t standard = RowsOf(words, "water").size();
    // The flat list is filled again after the switch, as it still holds the words of the former
    // dictionary until then. The same GlossaryList must then give the smaller set.
    model.selector->SwitchToCommon(true);
    JapaneseWordControl::UpdateFlatWordList(KanjiControl::MAX_KANJI_INDEX);
    const size_t common = RowsOf(words, "water").size();
    EXPECT_LT(common, standard);
    EXPECT_EQ(words.NumberOfCandidates(), JapaneseWordControl::GetFlatWordList().size());
}

// Newest first; stored entries that name no item (an index the tables reject, a word the
// dictionary lacks) give no row.
TEST_F(GlossaryListTest, FavoritesAndHistoryNewestFirstWithoutUnknownEntries) {
    GlossaryList favorites(Source::FAVORITES);
    GlossaryBuild empty(favorites, "");
    EXPECT_TRUE(empty.Step());
    EXPECT_FALSE(empty.ShowsNoResults());  // the list's own empty message instead
    // The store holds the oldest favorite first, so the rows come out reversed: -5, 日本, 12. The
    // entries 9999, -44, 明明明 and 0 drop out.
    engine::Prefs::SetString("favorites", "12\n9999\n日本\n-44\n明明明\n0\n-5");
    EXPECT_EQ(RowsOf(favorites, ""), (std::vector<std::string>{"-5", "日本", "12"}));
    GlossaryBuild nothing(favorites, "zzz");
    while (!nothing.Step()) {
    }
    EXPECT_TRUE(nothing.ShowsNoResults());

    // History text is newest first already, so its rows keep the stored order. Memory and store
    // get the same text and cannot disagree.
    History::FillHistoryFromString("7\t\n9999\t\n日本\t\n明明明\t\n12\t\n");
    engine::Prefs::SetString("history", "7\t\n9999\t\n日本\t\n明明明\t\n12\t\n");
    GlossaryList history(Source::HISTORY);
    EXPECT_EQ(RowsOf(history, ""), (std::vector<std::string>{"7", "日本", "12"}));
}

}  // namespace
}  // namespace zorvane

/*
 * Searches the learning list through LearningListBuild and checks the texts and buttons of single
 * rows through LearningListRowState. Found gives the kanji a search lists, while RowOf works out
 * the state of one kanji from its entry and its present rank. The row test runs as one sequence:
 * it suspends, excludes and changes the source step by step, so each check rests on the steps
 * before it.
 */
#include "src/study/model/LearningListBuild.h"
#include "src/study/model/LearningListRowState.h"

#include "src/grid/model/Favorites.h"
#include "src/grid/model/LearningList.h"
#include "src/language/TimeUtility.h"
#include "src/study/model/GlossarySearch.h"
#include "tests/src/grid/model/GridModelScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zorvane {
namespace {

// A first start's learning list: kanji 1..55 included.
class LearningListTabTest : public GridModelTest {
  protected:
    LearningListTabTest() {
        // The limit is set before the load, so that the list is loaded with 55 kanji unlocked.
        SetUnlockLimit(55);
        LearningList::LoadLearningList();
    }

    static std::vector<int> Found(const std::string& search) {
        LearningListBuild build(search);
        while (!build.Step()) {
        }
        std::vector<int> found;
        for (int row = 0; row < build.NumberOfRows(); ++row) {
            found.push_back(build.Row(row).kanji.Index());
        }
        return found;
    }
    // The entry and the list are fetched anew on each call, so a row shows the changes made just
    // before. The rank is the place in the list with the included kanji on top, counted from one.
    static LearningListRowState RowOf(int index, std::string_view language = "EN") {
        const LearningListEntry entry = *LearningList::GetEntry(Kanji(index));
        const auto list = LearningList::GetListWithIncludedsOnTop(-1);
        const int rank =
            static_cast<int>(std::find(list.begin(), list.end(), entry) - list.begin());
        return LearningListRowState::Of(entry, rank + 1, language);
    }
    // Keeps kanji 1 to count in the game and excludes the others.
    static void IncludeOnly(int count) {
        std::vector<Kanji> kept;
        for (int index = 1; index <= count; ++index) {
            kept.emplace_back(index);
        }
        LearningList::ExcludeAllButListKanji(kept);
    }
};

TEST_F(LearningListTabTest, TheTabsSearchWithRanksAndWholePhrases) {
    LearningListBuild blank("  ");
    EXPECT_FALSE(blank.Step());  // a thousand a frame
    while (!blank.Step()) {
    }
    ASSERT_EQ(blank.NumberOfRows(), 2200);
    EXPECT_EQ(blank.Search().SearchButtonIcon(), GlossarySearch::searchIcon);
    // Rows count from zero and ranks from one, so in an unfiltered build row 2 has rank 3.
    EXPECT_EQ(blank.RankOf(2), 3);

    const std::vector<LearningListEntry> list = LearningList::GetListWithIncludedsOnTop(-1);
    EXPECT_EQ(Found("rank:3"), std::vector<int>{list[2].kanji.Index()});
    EXPECT_EQ(Found("RANK: 2200"), std::vector<int>{list[2199].kanji.Index()});  // unavailable
    // A rank outside 1 to 2200, or a value that is no number, gives no rows.
    for (const char* nothing : {"rank:0", "rank:-1", "rank:x", "rank:2201", "grade:one"}) {
        LearningListBuild build(nothing);
        while (!build.Step()) {
        }
        EXPECT_TRUE(build.ShowsNoResults()) << nothing;
        EXPECT_EQ(build.Search().SearchButtonIcon(), GlossarySearch::cancelIcon);
    }
    EXPECT_EQ(Found("index:12"), std::vector<int>{12});
    int gradeOne = 0;
    for (int index = 1; index <= 2200; ++index) {
        gradeOne += Kanji(index).Grade() == 1;
    }
    EXPECT_EQ(static_cast<int>(Found("grade:1").size()), gradeOne);

    // The text is one phrase, untrimmed: "water " only where a blank follows.
    std::vector<int> water = Found("Water");
    // Rows come in list order, but std::includes needs both ranges sorted.
    std::sort(water.begin(), water.end());
    const int waterKanji = Kanji("水").Index();
    EXPECT_NE(std::find(water.begin(), water.end(), waterKanji), water.end());
    // Both phrases contain "water", so their rows must lie within those of the single word. The
    // kanji 水 is missing from both, as they are matched whole, with the blank.
    for (const char* phrase : {"water ", "water fire"}) {
        std::vector<int> found = Found(phrase);
        std::sort(found.begin(), found.end());
        EXPECT_LT(found.size(), water.size()) << phrase;
        EXPECT_EQ(std::find(found.begin(), found.end(), waterKanji), found.end()) << phrase;
        EXPECT_TRUE(std::includes(water.begin(), water.end(), found.begin(), found.end()));
    }
}

TEST_F(LearningListTabTest, RowsFollowTheSourceTheMinimumAndTheLanguage) {
    // Kanji 100 lies beyond the limit of 55, so it has no rank and none of its buttons work.
    const LearningListRowState locked = RowOf(100);
    EXPECT_EQ(locked.rankText, "-");
    EXPECT_TRUE(locked.isDimmed);
    EXPECT_FALSE(locked.isSuspendInteractable || locked.isExcludeInteractable ||
                 locked.areRankButtonsInteractable);

    const LearningListRowState open = RowOf(3);
    // Kanji 55 is at rank 1 and kanji 3 at rank 53.
    EXPECT_EQ(open.rankText, std::to_string(55 - 3 + 1));  // the last-ranked available on top
    EXPECT_TRUE(open.isSuspendInteractable && open.isExcludeInteractable &&
                open.areRankButtonsInteractable);
    EXPECT_EQ(open.suspendButtonText, "Suspend for 3 days");
    EXPECT_EQ(open.excludeButtonText, "Exclude from game");
    EXPECT_EQ(RowOf(3, "SP").excludeButtonText, "Excluir del juego");
    // A language without texts of its own falls back to English, and the code may be in lower
    // case, as "de" shows.
    EXPECT_EQ(RowOf(3, "MN").excludeButtonText, "Exclude from game");
    EXPECT_EQ(RowOf(3, "de").suspendButtonText, "3 Tage ruhen lassen");

    LearningList::SuspendKanji(Kanji(3));
    const std::string until =
        TimeUtility::ConvertEpochTimeToDateString(LearningList::GetSuspendedTime(Kanji(3)));
    EXPECT_EQ(until,
              TimeUtility::ConvertEpochTimeToDateString(TimeUtility::GetEpochTimePlusDays(3)));
    // The row is read again because the earlier state is a copy from before the suspension.
    const LearningListRowState suspended = RowOf(3);
    EXPECT_EQ(suspended.suspendButtonText, "Unsuspend (Suspended until: " + until + ")");
    EXPECT_EQ(RowOf(3, "JP").suspendButtonText, "停止しない (" + until + "まで延期)");
    EXPECT_EQ(suspended.rankText, "-");
    EXPECT_TRUE(suspended.isDimmed);

    // At the minimum only what would take a kanji out is held back.
    IncludeOnly(6);
    EXPECT_TRUE(RowOf(5).isExcludeInteractable);
    IncludeOnly(5);
    EXPECT_FALSE(RowOf(5).isExcludeInteractable);
    EXPECT_FALSE(RowOf(5).isSuspendInteractable);
    EXPECT_TRUE(RowOf(9).isExcludeInteractable);  // "Include in game"
    EXPECT_EQ(RowOf(9).excludeButtonText, "Include in game");

    for (int index : {1, 2, 3, 4, 5, 6}) {
        Favorites::Add(JapaneseLexigram(Kanji(index)));
    }
    // The setter chooses the source and the update after it rebuilds the list from that source, so
    // both are needed before a row is read. Favorites leave the rank buttons usable, while an RTK
    // lesson locks all three kinds.
    LearningList::SetFavoritesList(true);
    LearningList::UpdateFromTextbookJLPT();
    EXPECT_TRUE(RowOf(2).areRankButtonsInteractable);
    LearningList::SetRTKLesson(1);
    LearningList::UpdateFromTextbookJLPT();
    const LearningListRowState underRtk = RowOf(1);
    EXPECT_FALSE(underRtk.isSuspendInteractable || underRtk.isExcludeInteractable ||
                 underRtk.areRankButtonsInteractable);
}

}  // namespace
}  // namespace zorvane

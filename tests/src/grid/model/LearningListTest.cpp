/*
 * Checks the learning list itself: one entry per kanji with an include flag, a rank and a
 * suspension expiry, kept in memory and stored as text. Changes such as suspending, excluding or
 * moving an entry update the store and announce themselves to listeners. The cases load either the
 * default list or a small handwritten one, change it, and compare entries, ranks, stored text and
 * announcements. The last case follows the sorted list that is built over several frames and
 * reused until something it depends on changes.
 */
#include "src/grid/model/LearningList.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "src/language/TimeUtility.h"
#include "tests/src/grid/model/GridModelScene.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace zorvane {
namespace {

using engine::Prefs;

class LearningListTest : public GridModelTest {
  protected:
    // Every rank held once, and each entry stored under its own rank.
    static void ExpectRanksArePermutation() {
        const auto all = LearningList::GetListOrderedByRank();
        std::set<int> ranks;
        // Distinct ranks as numerous as the entries, starting at 0 and ending at size - 1, leave
        // no room for a gap. The list must not be empty, since the first and last rank are read
        // directly.
        for (const LearningListEntry& entry : all) {
            ranks.insert(entry.rankInList);
            EXPECT_EQ(LearningList::GetEntry(entry.kanji)->rankInList, entry.rankInList);
        }
        EXPECT_EQ(ranks.size(), all.size());
        EXPECT_EQ(*ranks.begin(), 0);
        EXPECT_EQ(*ranks.rbegin(), static_cast<int>(all.size()) - 1);
    }
    // Needs a kanji that has an entry, because the result of the lookup is dereferenced unchecked.
    static int RankOf(int index) { return LearningList::GetEntry(Kanji(index))->rankInList; }
    // A stored list of these entries (index, included, rank, expiry), loaded.
    static void Load(const std::vector<std::array<int, 4>>& lines) {
        std::string text;
        for (const auto& [index, included, rank, expiry] : lines) {
            text += fmt::format("{}{}\t{}\t{}\t{}", text.empty() ? "" : "\n", index, included, rank,
                                expiry);
        }
        Prefs::SetString("learningList", text);
        // The list in memory is dropped first so that the load takes the new text.
        LearningList::ClearLearningDictionary();
        LearningList::LoadLearningList();
    }

    // Declared before the subscription whose handler raises it.
    int changes = 0;
    engine::Subscription counter{LearningList::OnLearningListChange, [this] { ++changes; }};
};

TEST_F(LearningListTest, FirstStartRanksKanjiByIndexUpToTheUnlockLimitWithoutStoring) {
    SetUnlockLimit(55);
    LearningList::LoadLearningList();

    const auto all = LearningList::GetListOrderedByRank();
    ASSERT_EQ(all.size(), 2200u);
    for (const LearningListEntry& entry : all) {
        // Ranks count from 0 and indices from 1: kanji 55 has rank 54 and is the last one
        // included, and kanji 56 has rank 55. An expiry of -1 means not suspended.
        ASSERT_EQ(entry.rankInList, entry.kanji.Index() - 1);
        ASSERT_EQ(entry.isIncluded, entry.kanji.Index() <= 55) << entry.kanji.Index();
        ASSERT_EQ(entry.suspensionExpirationEpochTime, -1);
    }
    EXPECT_EQ(LearningList::GetSortedListOfOnlyIncludeds().size(), 55u);
    // Building the default list writes nothing; the key appears with the first change.
    EXPECT_FALSE(Prefs::HasKey("learningList"));
    EXPECT_TRUE(LearningList::DoesListContain(KanjiHand("明日")));
    // An empty hand holds no kanji that could be absent, so it counts as contained.
    EXPECT_TRUE(LearningList::DoesListContain(KanjiHand()));
}

TEST_F(LearningListTest, SaveAndLoadGiveBackTheSameList) {
    LearningList::LoadLearningList();
    const std::string text = LearningList::CreateSaveString();
    // The fields are index, included, rank and expiry. Line feeds stand between entries only,
    // which makes 2,199 of them for 2,200 entries.
    EXPECT_TRUE(text.starts_with("1\t1\t0\t-1\n"));
    EXPECT_FALSE(text.ends_with("\n"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2199);

    // One change of an expiry and one of the ranks, so that the reload has to bring back both
    // kinds.
    LearningList::SuspendKanji(Kanji(30));
    LearningList::MoveToLowestRank(*LearningList::GetEntry(Kanji(9)));
    const std::string changed = Prefs::GetString("learningList");
    EXPECT_EQ(changed, LearningList::CreateSaveString());  // every change is stored

    LearningList::ClearLearningDictionary();
    LearningList::LoadLearningList();
    EXPECT_EQ(LearningList::CreateSaveString(), changed);
    EXPECT_EQ(RankOf(9), 0);
    EXPECT_TRUE(LearningList::IsSuspended(Kanji(30)));
}

TEST_F(LearningListTest, DamagedStoredLinesAreSkippedNeverThrown) {
    Prefs::SetString("learningList",
                     "1\t1\t0\t-1\n"
                     "0\t1\t7\t-1\n"     // index 0: the kanji of rank - 1
                     "2\tx\t1\t-1\n"     // not a number
                     "3\t1\t0\t-1\n"     // rank repeated
                     "1\t1\t9\t-1\n"     // kanji repeated
                     "4\t1\t2\n"         // three fields
                     "2300\t0\t3\t-1\n"  // above the tables: the kanji of rank - 1
                     "\n");
    // Three lines survive. The first is taken as it stands; the lines with index 0 and 2300 fall
    // back on their rank, so rank 7 gives kanji 6 and rank 3 gives kanji 2. Kanji 2 is still free
    // because its own line was dropped for the field that is not a number.
    LearningList::LoadLearningList();
    const auto all = LearningList::GetListOrderedByRank();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].kanji.Index(), 1);
    EXPECT_EQ(all[1].kanji.Index(), 2);  // rank 3
    EXPECT_EQ(all[2].kanji.Index(), 6);  // rank 7

    // When no line can be used, the default list takes over instead of an empty one.
    Prefs::SetString("learningList", "garbage\nmore garbage");
    LearningList::ClearLearningDictionary();
    LearningList::LoadLearningList();
    EXPECT_EQ(LearningList::GetListOrderedByRank().size(), 2200u);  // the default list
}

TEST_F(LearningListTest, SuspensionEndsAtItsExpirySecondAndListSourcesIgnoreIt) {
    const int32_t now = TimeUtility::GetEpochTime();
    // Kanji 1 expires at this very second and already counts as available, so a suspension holds
    // only while the clock is below its expiry.
    Load({{1, 1, 0, now}, {2, 1, 1, now + 100}, {3, 1, 2, -1}, {4, 0, 3, -1}});
    EXPECT_TRUE(LearningList::IsAvailable(Kanji(1)));
    EXPECT_FALSE(LearningList::IsAvailable(Kanji(2)));
    EXPECT_TRUE(LearningList::IsAvailable(Kanji(3)));
    EXPECT_FALSE(LearningList::IsAvailable(Kanji(4)));
    // A kanji without an entry is treated as suspended, so it is never available.
    EXPECT_FALSE(LearningList::IsAvailable(Kanji(5)));  // no entry
    EXPECT_TRUE(LearningList::IsSuspended(Kanji(5)));

    LearningList::SuspendKanji(Kanji(3));
    // 259,200 seconds are three days, counted from the moment of suspension.
    EXPECT_EQ(LearningList::GetSuspendedTime(Kanji(3)) - TimeUtility::GetEpochTime(), 259200);
    EXPECT_FALSE(LearningList::IsAvailable(Kanji(3)));

    // From here on expiry times are ignored, so kanji 2 and 3 become available although both are
    // still suspended.
    Prefs::SetInt("GradeIndex", 2);  // a list source: the include flag alone decides
    EXPECT_TRUE(LearningList::IsAvailable(Kanji(2)));
    EXPECT_TRUE(LearningList::IsAvailable(Kanji(3)));
}

TEST_F(LearningListTest, ExclusionKeepsAtLeastFiveIncluded) {
    Load(
        {{1, 1, 0, -1}, {2, 1, 1, -1}, {3, 1, 2, -1}, {4, 1, 3, -1}, {5, 1, 4, -1}, {6, 0, 5, -1}});
    // The minimum is tested before the exclusion: with five included, kanji 1 may still go, which
    // leaves four, and the next exclusion is refused.
    LearningList::ExcludeKanji(Kanji(1), true, false, false);
    EXPECT_FALSE(LearningList::IsIncluded(Kanji(1)));
    EXPECT_EQ(changes, 1);

    LearningList::ExcludeKanji(Kanji(2), true, false, false);  // four left: refused
    EXPECT_TRUE(LearningList::IsIncluded(Kanji(2)));
    EXPECT_EQ(changes, 2);  // the views still refresh
    EXPECT_FALSE(LearningList::AreAtLeastNumKanjiIncluded());

    // The third argument lifts the minimum, so the count may fall to three.
    LearningList::ExcludeKanji(Kanji(2), true, true, false);  // overridden
    EXPECT_FALSE(LearningList::IsIncluded(Kanji(2)));
}

TEST_F(LearningListTest, RankMovesShiftTheEntriesBetweenAndKeepAPermutation) {
    SetUnlockLimit(100);
    LearningList::LoadLearningList();

    // Only ranks below the old one are affected: ranks 0 to 6 each rise by one, and kanji 9 and
    // above keep theirs.
    LearningList::MoveToLowestRank(*LearningList::GetEntry(Kanji(8)));  // rank 7
    EXPECT_EQ(RankOf(8), 0);
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(RankOf(k), k);  // ranks 0..6 moved to 1..7
    }
    ExpectRanksArePermutation();

    // The highest rank is the last one inside the unlock limit, 100 - 1 = 99, not the end of the
    // list. Kanji 12 to 100 each move down by one to close the gap, and kanji 101 stays at rank
    // 100.
    LearningList::MoveToHighestRank(*LearningList::GetEntry(Kanji(11)));  // rank 10
    EXPECT_EQ(RankOf(11), 99);
    EXPECT_EQ(RankOf(12), 10);
    EXPECT_EQ(RankOf(100), 98);
    EXPECT_EQ(RankOf(101), 100);
    ExpectRanksArePermutation();

    // At rank 1999 this entry lies beyond the target of 99, and moving it there would lower it.
    const LearningListEntry top = *LearningList::GetEntry(Kanji(2000));
    LearningList::MoveToHighestRank(top);  // already above the target: stays
    LearningList::MoveToNextHigherRank(*LearningList::GetEntry(Kanji(2200)));  // no rank above
    LearningList::MoveToNextLowerRank(*LearningList::GetEntry(Kanji(8)));      // none below
    EXPECT_EQ(RankOf(2000), 1999);
    // Kanji 50 stood at rank 48 after the move of kanji 11, so the entries at ranks 5 to 47 shift
    // up by one.
    LearningList::MoveToNewRank(*LearningList::GetEntry(Kanji(50)), 5);
    EXPECT_EQ(RankOf(50), 5);
    ExpectRanksArePermutation();
    EXPECT_EQ(Prefs::GetString("learningList"), LearningList::CreateSaveString());
}

TEST_F(LearningListTest, IncludedsOnTopByDescendingRankThenTheOthers) {
    // The ranks have gaps, so the result can depend only on their order: 9, 5 and 3 are included
    // and come first in descending order, while 0 and 8 follow in ascending order.
    Load({{1, 0, 0, -1}, {2, 1, 3, -1}, {3, 1, 9, -1}, {4, 1, 5, -1}, {5, 0, 8, -1}});
    std::vector<int> ranks;
    for (const LearningListEntry& entry : LearningList::GetListWithIncludedsOnTop(-1)) {
        ranks.push_back(entry.rankInList);
    }
    EXPECT_EQ(ranks, (std::vector<int>{9, 5, 3, 0, 8}));
    const auto descending = LearningList::GetDescendingSortedListOfOnlyIncludeds();
    ASSERT_EQ(descending.size(), 3u);
    EXPECT_EQ(descending.front().rankInList, 9);
}

TEST_F(LearningListTest, ExcludeAllButListEndsTheirSuspensionsAndFillsUpToFive) {
    LearningList::LoadLearningList();
    LearningList::SuspendKanji(Kanji(2));
    LearningList::SuspendKanji(Kanji(500));
    // The two suspensions above were announced as well and must not count towards the bulk change.
    changes = 0;

    LearningList::ExcludeAllButListKanji({Kanji(500), Kanji(700)});

    std::vector<int> included;
    for (const LearningListEntry& entry : LearningList::GetSortedListOfOnlyIncludeds()) {
        included.push_back(entry.kanji.Index());
    }
    // Two kanji are below the minimum of five, so the lowest ranks fill the places: 1, then 3 and
    // 4, because 2 is suspended and passed over.
    EXPECT_EQ(included, (std::vector<int>{1, 3, 4, 500, 700}));  // 2 stays suspended
    EXPECT_EQ(LearningList::GetSuspendedTime(Kanji(500)), -1);
    EXPECT_EQ(changes, 1);  // one announcement for the bulk change
}

TEST_F(LearningListTest, FrameSlicedSortedListIsDeliveredOnceAndCachedWhileNothingChanged) {
    LearningList::LoadLearningList();
    engine::HeadlessRunner frames;
    struct Owner : engine::Behaviour {};
    Owner& owner = frames.scene().CreateNode("owner").AddComponent<Owner>();

    std::vector<LearningList::SortedList> delivered;
    const auto request = [&] {
        // 25 is the number of entries handled between two waits. The handler may run before
        // StartRoutine returns, which happens when the list is already built.
        owner.StartRoutine(LearningList::GetSortedListOfOnlyIncludeds_Async(
            25, [&](const LearningList::SortedList& list) { delivered.push_back(list); }));
    };
    const auto framesUntil = [&](size_t count) {
        int ran = 0;
        // The cap of 500 frames turns a delivery that never comes into a failed check instead of
        // an endless loop.
        while (delivered.size() < count && ran < 500) {
            frames.Run(1);
            ++ran;
        }
        return ran;
    };

    request();
    // The last wait follows entry 2,176 = 1 + 87 * 25, which makes 88 waits.
    EXPECT_EQ(framesUntil(1), 88);  // a wait after the 1st, 26th, 51st, ... of 2,200 entries
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0]->size(), 2200u);

    request();  // unchanged: the same list at once
    ASSERT_EQ(delivered.size(), 2u);
    // Compares the handles and not the contents, so the earlier list itself must be handed out
    // again.
    EXPECT_EQ(delivered[1], delivered[0]);

    // A cache that watched the entries alone would still hand out 2,200 kanji here.
    SetUnlockLimit(60);  // the unlock limit changed, the entries did not
    request();
    framesUntil(3);
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[2]->size(), 60u);

    // Kanji 1 is among the 60 unlocked ones, so suspending it must discard the built list and
    // leave 59.
    LearningList::SuspendKanji(Kanji(1));
    request();
    framesUntil(4);
    ASSERT_EQ(delivered.size(), 4u);
    EXPECT_EQ(delivered[3]->size(), 59u);
    frames.Run(100);
    EXPECT_EQ(delivered.size(), 4u);  // each request answered exactly once
}

}  // namespace
}  // namespace zorvane

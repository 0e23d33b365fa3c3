/*
 * Checks how one learning-list row behaves as saved text, as a gate on a kanji and as a live
 * entry, then sends a whole list through the developer tools. The entry tests build rows while a
 * LanguageModelScene is alive and compare their answers. The last test saves a list in a test
 * home, runs export and import as separate processes on that home, and compares the stored string
 * with the first one.
 */
#include "engine/store/Prefs.h"
#include "src/dormant/databank/LearningListDB.h"
#include "src/dormant/databank/LearningListDBEntry.h"
#include "src/grid/model/LearningList.h"
#include "src/language/TimeUtility.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

namespace zorvane::DataBank {
namespace {

using namespace std::chrono_literals;

TEST(LearningListDBEntryTest, SaveTextSuspensionAndAvailability) {
    const LanguageModelScene model;
    EXPECT_EQ(LearningListDBEntry(5, 1, 3, 0).ToSaveString(), "5\t1\t3\t0");
    const int now = TimeUtility::GetEpochTime();
    EXPECT_FALSE(LearningListDBEntry(5, 1, 3, 0).IsSuspended());
    EXPECT_TRUE(LearningListDBEntry(5, 1, 3, now + 1).IsSuspended());
    // The end is exclusive: a time equal to now no longer suspends.
    EXPECT_FALSE(LearningListDBEntry(5, 1, 3, now).IsSuspended());

    EXPECT_TRUE(LearningListDBEntry(10, 1, 9, 0).IsAvailable(10, -1));
    EXPECT_FALSE(LearningListDBEntry(11, 1, 10, 0).IsAvailable(10, -1));
    // Only the second number differs from the first row above, so it alone turns the kanji off.
    EXPECT_FALSE(LearningListDBEntry(10, 0, 9, 0).IsAvailable(10, -1));
    const int limit = LearningList::GetUnlockLimit();  // below 10: the level's limit decides
    EXPECT_TRUE(LearningListDBEntry(limit, 1, 9, 0).IsAvailable(9, -1));
    EXPECT_FALSE(LearningListDBEntry(limit + 1, 1, 9, 0).IsAvailable(9, -1));
    EXPECT_FALSE(LearningListDBEntry(5, 1, 3, now + 60).IsAvailable(10, -1));

    // With favorites selected, a suspension no longer holds a row back: index 2000 with 60 still
    // to run is available. A zero second number still blocks it.
    engine::Prefs::SetInt("AreFavoritesBeingLearned", 1);  // favorites as the list
    ASSERT_TRUE(LearningList::AreFavoritesSelected());
    EXPECT_TRUE(LearningListDBEntry(2000, 1, 9, now + 60).IsAvailable(10, -1));
    EXPECT_FALSE(LearningListDBEntry(2000, 0, 9, 0).IsAvailable(10, -1));
}

TEST(LearningListDBEntryTest, TheLiveEntryRoundTrips) {
    const LanguageModelScene model;
    const LearningListDBEntry entry(20, 1, 7, 1234);
    const LearningListEntry live = entry.GetLLE();
    EXPECT_EQ(live.kanji.Index(), 20);
    // Comparing the save strings checks all four numbers at once, here 20, 1, 7 and 1234.
    EXPECT_EQ(LearningListDBEntry(live).ToSaveString(), entry.ToSaveString());
    // Index 3000 comes back as kanji 0, so such a row does not survive the round trip.
    EXPECT_EQ(LearningListDBEntry(3000, 1, 7, 0).GetLLE().kanji.Index(), 0);
}

// A fresh store's learning list through the developer tools into LearningList.db and back.
TEST(LearningListDBTest, AFreshListSurvivesExportAndImport) {
    std::string expected;
    zvtest::TestHome home;
    {
        // The inner scope destroys the scene before the first child process starts on the same
        // home.
        const LanguageModelScene model;
        LearningList::LoadLearningList();
        expected = LearningList::CreateSaveString();
    }
    for (const char* step : {"export", "import"}) {
        zvtest::ChildProcess process(
            {ZV_DEVTOOLS, "learning-list-db", step, "--home", home.Path().string()});
        EXPECT_TRUE(process.NextLine(60s).has_value()) << step;
        EXPECT_EQ(process.Wait(), 0) << step;
    }
    engine::Prefs::Open(home.Path() / "data" / "prefs.sqlite");
    const std::string imported = engine::Prefs::GetString("learningList");
    engine::Prefs::Close();
    // The line count is checked as well as equality, so two empty strings cannot pass as a match.
    EXPECT_EQ(std::count(imported.begin(), imported.end(), '\n'), 2199);
    EXPECT_EQ(imported, expected);
}

}  // namespace
}  // namespace zorvane::DataBank

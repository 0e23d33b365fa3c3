/*
 * Checks the sources that can decide which kanji are learned: textbook lessons, JLPT levels,
 * favorites, an RTK lesson, a frequency band or a school grade. Choosing a source writes its
 * preference key and clears the keys of the others; the list then sets its include flags from the
 * source in force. The cases choose sources through the static setters and toggles, apply them
 * where needed with UpdateFromTextbookJLPT, and compare the stored selection with the kanji
 * included.
 */
#include "src/grid/model/LearningList.h"

#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "src/grid/model/Favorites.h"
#include "src/language/JapaneseLexigram.h"
#include "tests/src/grid/model/GridModelScene.h"

#include <gtest/gtest.h>

#include <functional>

namespace zorvane {
namespace {

using engine::Prefs;

class LearningListSourcesTest : public GridModelTest {
  protected:
    // The include flags belong to list entries, so the list has to be loaded before a source can
    // set them.
    LearningListSourcesTest() { LearningList::LoadLearningList(); }

    static std::vector<int> Included() {
        std::vector<int> indices;
        for (const LearningListEntry& entry : LearningList::GetSortedListOfOnlyIncludeds()) {
            indices.push_back(entry.kanji.Index());
        }
        return indices;
    }
    static std::string Selection() { return Prefs::GetString("TextbookAndJLPTIncludedKanji"); }
    // Every source chosen at once, as a damaged or older store could leave them.
    static void ChooseEverySource() {
        Prefs::SetString("TextbookAndJLPTIncludedKanji", "0\t1");
        Prefs::SetInt("AreFavoritesBeingLearned", 1);
        Prefs::SetInt("RTKLessonIndex", 3);
        Prefs::SetInt("FreqIndex", 100);
        Prefs::SetInt("GradeIndex", 2);
    }
};

TEST_F(LearningListSourcesTest, EachSourceChosenClearsEveryOther) {
    struct Case {
        const char* name;
        std::function<void()> choose;
        const char* keptKey;
    };
    const Case cases[] = {
        {"favorites", [] { LearningList::SetFavoritesList(true); }, "AreFavoritesBeingLearned"},
        {"rtk", [] { LearningList::SetRTKLesson(4); }, "RTKLessonIndex"},
        {"frequency 3", [] { LearningList::SetFreqIndex(3); }, "FreqIndex"},
        {"grade 1", [] { LearningList::SetGradeIndex(1); }, "GradeIndex"},
    };
    for (const Case& c : cases) {
        // Restored for each case, since the previous choice has already cleared the other keys and
        // would hide a setter that clears nothing.
        ChooseEverySource();
        c.choose();
        for (const char* key :
             {"AreFavoritesBeingLearned", "RTKLessonIndex", "FreqIndex", "GradeIndex"}) {
            // Both sides are booleans: the key must be non-zero exactly when it is the one this
            // case keeps.
            EXPECT_EQ(Prefs::GetInt(key) != 0, std::string(key) == c.keptKey) << c.name << key;
        }
        EXPECT_EQ(Selection(), "") << c.name;
    }

    ChooseEverySource();
    // A JLPT level is stored as a negative number, level 5 as -5, whereas a textbook lesson is
    // stored as two numbers separated by a tab.
    LearningList::ToggleJLPT(5, true);
    EXPECT_EQ(Selection(), "\n-5");  // the first line added keeps its leading line feed
    EXPECT_FALSE(LearningList::AreFavoritesSelected() || LearningList::IsRTKSelected() ||
                 LearningList::IsFreqSelected() || LearningList::IsGradeSelected());
}

TEST_F(LearningListSourcesTest, FrequencyAndGradeTogglesSelectTheirSourceAlone) {
    engine::Scene scene;
    // The two toggles are called on an instance, so the component needs a node in a scene.
    LearningList& list = scene.CreateNode("list").AddComponent<LearningList>();
    for (const bool frequency : {true, false}) {
        ChooseEverySource();
        // The source under trial starts at 0, so its toggle must step to 1, while the others stay
        // chosen and have to be cleared.
        Prefs::SetInt(frequency ? "FreqIndex" : "GradeIndex", 0);
        frequency ? list.ToggleFrequency() : list.ToggleGrade();
        EXPECT_EQ(LearningList::GetCurrentFreq(), frequency ? 1 : 0);
        EXPECT_EQ(LearningList::GetCurrentGrade(), frequency ? 0 : 1);
        EXPECT_FALSE(LearningList::AreFavoritesSelected() || LearningList::IsRTKSelected());
        EXPECT_EQ(Selection(), "");
        EXPECT_GE(Included().size(), 5u);
    }
}

TEST_F(LearningListSourcesTest, JlptLevelReplacesTextbookLessonsAndIncludesItsUnlockedKanji) {
    // Keeps part of the kanji locked, so the JLPT list below has to respect the limit of 300.
    SetUnlockLimit(300);
    LearningList::ToggleTextbook(0, 1, true);
    LearningList::ToggleTextbook(0, 10, true);
    EXPECT_EQ(Selection(), "0\t1\n0\t10");  // the second add drops the leading line feed
    EXPECT_TRUE(LearningList::ContainsOnlyTextbooks());
    EXPECT_TRUE(LearningList::ContainsTextbook(0, 10));
    // The text of lesson 1 is also the beginning of the line for lesson 10, so removing it by a
    // plain text search would damage the other line.
    LearningList::ToggleTextbook(0, 1, false);
    EXPECT_FALSE(LearningList::ContainsTextbook(0, 1));  // lines are compared whole
    EXPECT_TRUE(LearningList::ContainsTextbook(0, 10));
    // Without a textbook table the lesson is the numerals one to ten.
    EXPECT_EQ(Included(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    LearningList::ToggleJLPT(5, true);

    EXPECT_EQ(Selection(), "\n-5");
    EXPECT_TRUE(LearningList::ContainsOnlyJLPT());
    std::vector<int> expected;
    for (const Kanji& kanji : LearningList::GetJLPTKanji(5)) {
        if (kanji.Index() <= 300) {
            expected.push_back(kanji.Index());
        }
    }
    // Guards the comparison against a nearly empty expectation, which would prove little.
    ASSERT_GE(expected.size(), 5u);
    EXPECT_EQ(Included(), expected);
}

TEST_F(LearningListSourcesTest,
       FrequencyBandIncludesTheFirstUnlockLimitManyRegardlessOfSuspension) {
    SetUnlockLimit(55);
    // Suspended before the source is applied, so the gap check below would report kanji 1 if its
    // frequency is in the band and the suspension had kept it out.
    LearningList::SuspendKanji(Kanji(1));
    LearningList::SetFreqIndex(500);
    LearningList::UpdateFromTextbookJLPT();

    const std::vector<int> included = Included();
    ASSERT_EQ(included.size(), 55u);
    int expectedNext = 1;
    for (const int index : included) {
        const int frequency = Kanji(index).Frequency();
        EXPECT_TRUE(frequency > 0 && frequency <= 500) << index;
        // Walks the gaps between included kanji. If 4 were followed by 7, it would check that 5
        // and 6 are outside the band, which proves that the lowest matching indices were taken.
        for (; expectedNext < index; ++expectedNext) {  // nothing matching was left out
            const int skipped = Kanji(expectedNext).Frequency();
            EXPECT_FALSE(skipped > 0 && skipped <= 500) << expectedNext;
        }
        expectedNext = index + 1;
    }
    EXPECT_GT(included.back(), 55);  // above the unlock limit, still dealt
}

TEST_F(LearningListSourcesTest, RtkLessonIsLimitedToItsRange) {
    // Values above 56 fall to 56 and negative ones rise to 0. The pair with 7 must stay last,
    // because the count below is taken for the lesson left in force.
    for (const auto& [given, stored] : {std::pair{60, 56}, {0, 0}, {-3, 0}, {7, 7}}) {
        LearningList::SetRTKLesson(given);
        EXPECT_EQ(LearningList::GetCurrentRTKLesson(), stored) << given;
    }
    LearningList::UpdateFromTextbookJLPT();
    EXPECT_EQ(Included().size(), KanjiControl::rtkLessonToKanji.Find(7)->size());
}

TEST_F(LearningListSourcesTest, FavoritesAreTheListUnlessFewerThanFive) {
    for (const int index : {30, 10, 20}) {
        Favorites::Add(JapaneseLexigram(Kanji(index)));
    }
    LearningList::SetFavoritesList(true);
    LearningList::UpdateFromTextbookJLPT();  // three: the source gives itself up
    EXPECT_FALSE(LearningList::AreFavoritesSelected());
    // With the source gone and everything unlocked, the whole list is included again.
    EXPECT_EQ(Included().size(), 2200u);

    for (const int index : {900, 40, 1500}) {
        Favorites::Add(JapaneseLexigram(Kanji(index)));
    }
    // Has to be chosen again because the update with three favorites switched it off. Six now pass
    // the minimum of five, and they come out in index order, not in the order they were added.
    LearningList::SetFavoritesList(true);
    LearningList::UpdateFromTextbookJLPT();
    EXPECT_TRUE(LearningList::AreFavoritesSelected());
    EXPECT_EQ(Included(), (std::vector<int>{10, 20, 30, 40, 900, 1500}));

    LearningList::RefreshLearningList();  // a level-up leaves the favorites standing
    EXPECT_EQ(Included().size(), 6u);
}

TEST_F(LearningListSourcesTest, DamagedSelectionLinesAddNoKanji) {
    // The first line looks like a JLPT level without a number, the second fits neither form, and
    // the third is a textbook line whose lesson is not a number.
    Prefs::SetString("TextbookAndJLPTIncludedKanji", "-x\nnot a line\n3\tlesson");
    EXPECT_TRUE(LearningList::GetIncludedKanji().empty());
}

}  // namespace
}  // namespace zorvane

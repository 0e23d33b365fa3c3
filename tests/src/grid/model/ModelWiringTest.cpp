#include "src/grid/model/ModelWiring.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "src/grid/model/LearningList.h"
#include "src/language/KanjiControl.h"
#include "src/settings/SettingsMenu.h"
#include "tests/src/grid/model/GridModelScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zorvane {
namespace {

using engine::Random;

// The first start's list: kanji 1..55 included, ranked by index (rank = index - 1), through the
// learning list's own start-up, with the models wired as start-up wires them.
class ModelWiringTest : public GridModelTest {
  protected:
    ModelWiringTest() {
        SetUnlockLimit(limit);
        scene.CreateNode("list").AddComponent<LearningList>().Init();
        Random::InitState(20261227);
    }

    static constexpr int limit = 55;
    engine::Scene scene;
};

// m = 54 puts b80 at 44: the eleven last-ranked kanji (45..55) take the last band.
TEST_F(ModelWiringTest, WeightedDrawsFavourTheLastRankedAsTheModeSays) {
    struct Case {
        bool easy;
        double lastBandShare;
    } cases[] = {{false, 0.4}, {true, 0.2}};
    for (const Case& c : cases) {
        SettingsMenu::SetEasyMode(c.easy);
        constexpr int draws = 3000;
        int lastBand = 0;
        for (int i = 0; i < draws; ++i) {
            const Kanji kanji = KanjiControl::GetRandomKanji(true);
            ASSERT_TRUE(LearningList::IsAvailable(kanji)) << kanji.Index();
            lastBand += kanji.Index() >= 45;
        }
        EXPECT_NEAR(static_cast<double>(lastBand) / draws, c.lastBandShare, 0.035) << c.easy;
    }
}

TEST_F(ModelWiringTest, WeightedDrawsStayInsideTheAvailableSet) {
    for (int index = 1; index <= limit; index += 2) {
        LearningList::SuspendKanji(Kanji(index));
    }
    for (int i = 0; i < 2000; ++i) {
        const Kanji kanji = KanjiControl::GetRandomKanji(true);
        ASSERT_TRUE(LearningList::IsAvailable(kanji)) << kanji.Index();
        ASSERT_EQ(kanji.Index() % 2, 0);
    }
}

// Nothing included is available: every draw still ends, with a uniform index below the limit.
TEST_F(ModelWiringTest, NoAvailableKanjiEndsWithTheUniformDraw) {
    for (int index = 1; index <= limit; ++index) {
        LearningList::SuspendKanji(Kanji(index));
    }
    ASSERT_TRUE(LearningList::SortedAvailable()->empty());
    for (int i = 0; i < 500; ++i) {
        const int index = KanjiControl::GetRandomKanji(true).Index();
        ASSERT_GE(index, 1);
        ASSERT_LT(index, limit);
    }
}

TEST_F(ModelWiringTest, UniformDrawsCoverOneUpToTheUnlockLimit) {
    int lowest = limit;
    int highest = 0;
    for (int i = 0; i < 5000; ++i) {
        const int index = KanjiControl::GetRandomKanji(false).Index();
        lowest = std::min(lowest, index);
        highest = std::max(highest, index);
    }
    EXPECT_EQ(lowest, 1);
    EXPECT_EQ(highest, limit - 1);
}

// A single included kanji: only the first band reaches it (0.05 of draws); the rest fall back.
TEST_F(ModelWiringTest, ASingleIncludedKanjiIsDrawnFromTheFirstBandOnly) {
    LearningList::ExcludeAllButListKanji({Kanji(30)});
    LearningList::ExcludeKanji(Kanji(1), false, true, true);
    LearningList::ExcludeKanji(Kanji(2), false, true, true);
    LearningList::ExcludeKanji(Kanji(3), false, true, true);
    LearningList::ExcludeKanji(Kanji(4), false, true, true);
    ASSERT_EQ(LearningList::GetSortedListOfOnlyIncludeds().size(), 1u);
    SettingsMenu::SetEasyMode(false);
    constexpr int draws = 4000;
    int single = 0;
    for (int i = 0; i < draws; ++i) {
        single += KanjiControl::GetRandomKanji(true).Index() == 30;
    }
    // The fallback meets kanji 30 one time in 54 as well.
    EXPECT_NEAR(static_cast<double>(single) / draws, 0.05 + 0.95 / 54, 0.015);
}

TEST_F(ModelWiringTest, ReadingFormFollowsTheDisplayReadingSetting) {
    const Kanji moon("月");
    using Mode = SettingsMenu::DisplayReadingMode;
    struct Case {
        Mode mode;
        std::string expected;
    } cases[] = {
        {Mode::KANA_AND_ROMAJI, "つき (tsuki)"}, {Mode::KANA_ONLY, "つき"}, {Mode::OFF, ""}};
    for (const Case& c : cases) {
        SettingsMenu::SetDisplayReadingMode(c.mode);
        EXPECT_EQ(KanjiControl::GetFirstReading_MessageDisplay(moon), c.expected);
    }
    SettingsMenu::SetDisplayReadingMode(Mode::KANA_ONLY);
    KanjiControl::SetMessageDisplayYomi(Kanji::ReadingKanaType::ON_YOMI_KATAKANA);
    EXPECT_EQ(KanjiControl::GetFirstReading_MessageDisplay(moon), "ゲツ");
}

}  // namespace
}  // namespace zorvane

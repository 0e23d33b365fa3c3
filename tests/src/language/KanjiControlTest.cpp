/*
 * Checks how KanjiControl sets itself up: which indices are valid, what the factory builds from
 * the tables, when Init runs, and how rows and meaning files are read. Most tests create a
 * LanguageModelScene, which supplies the loaded instance. Those that change the source text or
 * files then call Init(true), because an instance already set up ignores a plain Init.
 */
#include "src/language/KanjiControl.h"

#include "engine/store/Assets.h"
#include "src/language/LanguageFileHandler.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zorvane {
namespace {

// The space runs from -180 to 2200 with two holes, 0 and -44. The values tested are the ends,
// their outer neighbours and the holes.
TEST(KanjiControlTest, ValidIndices) {
    for (int index : {0, -44, -181, 2201}) {
        EXPECT_FALSE(KanjiControl::IsValidIndex(index)) << index;
    }
    for (int index : {-180, -43, -1, 1, 2200}) {
        EXPECT_TRUE(KanjiControl::IsValidIndex(index)) << index;
    }
    EXPECT_FALSE(KanjiControl::IsValidStandaloneIndex(-1));
    EXPECT_TRUE(KanjiControl::IsValidStandaloneIndex(2200));
}

TEST(KanjiControlTest, TheFactoryBuildsWhatTheTablesHold) {
    LanguageModelScene model;
    EXPECT_EQ(KanjiControl::CreateKanji(-44), std::nullopt);
    EXPECT_EQ(KanjiControl::CreateKanji(2201), std::nullopt);
    const std::optional<Kanji> one = KanjiControl::CreateKanji(1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->Literal(), "一");
    EXPECT_TRUE(one->IsStandalone());
    EXPECT_EQ(one->id, 1);
    // Every index of the space is either buildable or the one the numbering skips.
    for (int index = KanjiControl::MIN_KANJI_INDEX; index <= KanjiControl::MAX_KANJI_INDEX;
         ++index) {
        EXPECT_EQ(KanjiControl::CreateKanji(index).has_value(), KanjiControl::IsValidIndex(index))
            << index;
    }
    EXPECT_TRUE(KanjiControl::DoesStandaloneLiteralExist("明"));
    EXPECT_FALSE(KanjiControl::DoesStandaloneLiteralExist("⺈"));  // a component
    // The two tables are inverse: component -1 has a first appearance, and the entry for 6 lists
    // -1 first.
    EXPECT_EQ(KanjiControl::negativeIndexFirstAppearanceDic.Find(-1) != nullptr, true);
    const std::vector<int>* firstAtSix =
        KanjiControl::negativeIndexFirstAppearanceReverseDic.Find(6);
    // A fatal check, since the next line dereferences the pointer.
    ASSERT_NE(firstAtSix, nullptr);
    EXPECT_EQ(firstAtSix->front(), -1);
}

TEST(KanjiControlTest, InitRunsOnceUnlessForcedAndAnnouncesEachRun) {
    LanguageModelScene model;
    int ready = 0;
    // Subscribed after the scene has loaded, so the count covers only the Init calls below.
    KanjiControl::OnKanjiControlReady.Add([&] { ++ready; });
    EXPECT_EQ(KanjiControl::Instance(), model.kanji);  // the scene's one instance
    model.kanji->Init(false);
    EXPECT_EQ(ready, 0);
    model.kanji->Init(true);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(model.kanji->IsInited());
}

TEST(KanjiControlTest, MissingRowsGiveDefaultsAndEmojiLoseTheirVariationSelector) {
    LanguageModelScene model;
    // Emptied so that no row loaded earlier can answer for kanji 12, which the new text omits.
    KanjiControl::kanjiDataDic = {};
    // The columns are index, grade, stroke count, frequency and JLPT level, so kanji 13 has 4
    // strokes.
    model.kanji->kanjiDataTextAsset = "13\t1\t4\t23\t5";
    // Row 12 ends in U+FE0F, the selector that asks for emoji style; it must be stripped for the
    // bare sign to match.
    model.kanji->kanjiEmojiTextAsset = "12\t日\tsun\t☀\uFE0F\n13\t月\tmonth";
    model.kanji->Init(true);
    const Kanji day(12), moon(13);
    EXPECT_EQ(day.Emoji(), "☀");
    EXPECT_EQ(moon.Emoji(), "");  // a row without its fourth column
    // A known kanji without a data row reports -1, whereas an empty record reports 0.
    for (int number : {day.Grade(), day.StrokeCount(), day.Frequency(), day.JLPT()}) {
        EXPECT_EQ(number, -1);
    }
    EXPECT_EQ(moon.StrokeCount(), 4);
}

// The meanings follow the data language of the interface code; English meanings stay English.
TEST(KanjiControlTest, MeaningsComeFromTheInterfaceLanguage) {
    for (const auto& [code, spanish] : {std::pair{"SP", true}, {"JP", false}, {"MN", false}}) {
        LanguageModelScene model(LanguageModelScene::Words::None, code);
        const std::filesystem::path folder = LanguageFileHandler::directory();
        std::filesystem::create_directories(folder);
        // The Spanish files are put in place for all three codes, so the result depends on the
        // code and not on which files exist.
        for (const char* file : {"kanjiMeaning_es.txt", "negKanjiMeaning_es.txt"}) {
            const auto generated = engine::Assets::Find(std::string("localization/") + file);
            ASSERT_TRUE(generated) << file;
            std::filesystem::copy_file(*generated, folder / file);
        }
        // The files were copied after the scene had loaded, so a forced run is needed to read
        // them.
        model.kanji->Init(true);
        const Kanji moon(13);
        EXPECT_EQ(moon.GetMeaning_EN(), "month; moon") << code;
        // The displayed meaning may differ from the English one for "SP" only; the other two codes
        // use English.
        EXPECT_EQ(moon.meaning != moon.meaning_EN, spanish) << code << ": " << moon.meaning;
    }
}

}  // namespace
}  // namespace zorvane

#include "src/devtools/ReadingUpdater.h"

#include "src/devtools/DataText.h"
#include "src/language/JapaneseString.h"
#include "src/language/KanjiControl.h"
#include "tests/support/LanguageModelScene.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

std::string Item(const std::string& kana) {
    return kana + " (" + JapaneseString::toRomaji(kana) + ")";
}

ReadingUpdater::ReadingCounts Counts(std::initializer_list<std::pair<std::string, int>> entries) {
    ReadingUpdater::ReadingCounts counts;
    for (const auto& [reading, count] : entries) {
        counts.Emplace(reading, count);
    }
    return counts;
}

TEST(ReadingUpdaterTest, VariantsAddVoicedAndHalfVoicedFirstKana) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"はん", {"はん", "ばん", "ぱん"}},
        {"ハン", {"ハン", "バン", "パン"}},  // a katakana reading keeps its script
        {"かく", {"かく", "がく"}},
        {"あい", {"あい"}},
    };
    for (const auto& [reading, variants] : cases) {
        EXPECT_EQ(ReadingUpdater::GetMuddiedKana(reading), variants) << reading;
    }
}

TEST(ReadingUpdaterTest, LongestReadingsFirstAndEqualLengthsKeepTheirOrder) {
    EXPECT_EQ(ReadingUpdater::SortByLength({"ひ", "ニチ", "ジツ", "-か", "あ.かり"}),
              (std::vector<std::string>{"あ.かり", "ニチ", "ジツ", "-か", "ひ"}));
}

TEST(ReadingUpdaterTest, LineOrdersByUseAndLeavesOutUnusedReadings) {
    // Equal counts keep hiragana before katakana, each in the order entered.
    EXPECT_EQ(ReadingUpdater::CreateReadingLine(Counts({{"ひ", 3}, {"か", 0}, {"び", 7}}),
                                                Counts({{"ジツ", 3}, {"ニチ", 1003}})),
              "ニチ (NICHI), び (bi), ひ (hi), ジツ (JITSU)");
    // When no reading is used, every reading stays: hiragana first, then katakana.
    EXPECT_EQ(
        ReadingUpdater::CreateReadingLine(Counts({{"ひ", 0}, {"か", 0}}), Counts({{"ニチ", 0}})),
        "ひ (hi), か (ka), ニチ (NICHI)");
    EXPECT_EQ(ReadingUpdater::CreateReadingLine({}, {}), "");
    EXPECT_EQ(ReadingUpdater::GetDicMax(Counts({{"a", 2}, {"b", 5}, {"c", 5}})),
              (std::pair<std::string, int>{"b", 5}));
}

// Readings given to a real kanji, ordered over the real word dictionary.
TEST(ReadingUpdaterTest, ReadingsOfOneKanjiOverTheWordFile) {
    const LanguageModelScene scene(LanguageModelScene::Words::Loaded);
    struct Case {
        const char* literal;
        std::vector<std::string> readings;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // 森 is a word read もり; ゑゑ is in no word, so it goes.
        {"森", {"ゑゑ", "もり"}, {"もり"}},
        // A dotted reading never equals the word's own reading, which enters undotted; the
        // dotted one stays because words hold it, ゑ.ゑ goes.
        {"森", {"も.り", "ゑ.ゑ"}, {"もり", "も.り"}},
        // 冒 is no word of its own, and no word holds these: all stay, hiragana first, longest
        // first.
        {"冒", {"ヱ", "ゐ", "ゑゑ"}, {"ゑゑ", "ゐ", "ヱ"}},
    };
    for (const Case& c : cases) {
        const int index = KanjiControl::CreateKanji(c.literal)->Index();
        std::vector<std::string> items, expected;
        for (const std::string& reading : c.readings) {
            items.push_back(Item(reading));
        }
        for (const std::string& reading : c.expected) {
            expected.push_back(Item(reading));
        }
        KanjiControl::readingDataDic.Set(index, DataText::Join(items, ", "));
        EXPECT_EQ(ReadingUpdater::OrganizeReadings(Kanji(index)),
                  std::to_string(index) + "\t" + DataText::Join(expected, ", "))
            << c.literal;
    }
}

TEST(ReadingUpdaterTest, UpdateAndFileReadingsWriteIntoTheOutputFolder) {
    const LanguageModelScene scene(LanguageModelScene::Words::Loaded);
    const zvtest::TestHome out;
    const ReadingUpdater updater(DataToolOutput(out.Path()), "日 ひ ニチ か\n日 ジツ\n");
    const std::string culled = updater.UpdateReadings();
    EXPECT_EQ(std::count(culled.begin(), culled.end(), '\n'), 2200);
    EXPECT_EQ(culled.back(), '\n');
    const std::string table = updater.AStart();
    // The first line for 日 wins; a kanji the file lacks keeps its current readings.
    EXPECT_NE(table.find("\n12\tひ (hi), か (ka), ニチ (NICHI)\n"), std::string::npos);
    const std::string moon = *Kanji(13).GetReading(Kanji::ReadingReturnType::ROMAJI_AND_KANA,
                                                   Kanji::ReadingAmountType::ALL_READINGS,
                                                   Kanji::ReadingKanaType::DEFAULT);
    EXPECT_NE(table.find("\n13\t" + moon + "\n"), std::string::npos);
    EXPECT_NE(table.back(), '\n');
    for (const char* name : {"Reading_Culled_StandaloneWords_orig_new.txt", "NewMeaning.txt"}) {
        EXPECT_TRUE(std::filesystem::exists(out.Path() / name)) << name;
    }
}

TEST(ReadingUpdaterTest, WordCheckCountsEachWordForOneReadingOnly) {
    const LanguageModelScene scene(LanguageModelScene::Words::Loaded);
    const int index = KanjiControl::CreateKanji("森")->Index();
    KanjiControl::readingDataDic.Set(index, "もり (mori), も.り (mo.ri)");
    // Both readings are もり once undotted; the words the longer one took count for it alone.
    const std::string line = ReadingUpdater::WordCheck(Kanji(index));
    const std::string head = "森\t{もり}:", tail = ";{もり}:0;";
    ASSERT_EQ(line.substr(0, head.size()), head) << line;
    ASSERT_EQ(line.substr(line.size() - tail.size()), tail) << line;
    EXPECT_GT(std::stoi(line.substr(head.size())), 0) << line;
}

}  // namespace
}  // namespace zorvane

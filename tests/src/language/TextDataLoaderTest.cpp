/*
 * Feeds small texts and fixture files to the TextDataLoader readers and checks the keys, their
 * order, the rows and the logged lines. The shared fixture makes the test files findable as assets
 * and gathers log messages, which is how skipped lines are noticed. Readers that work in slices
 * run on a scene whose frames the test steps by hand, so it can tell in which frame a table is
 * delivered. The last test reads the generated tables and expects a silent log.
 */
#include "src/language/TextDataLoader.h"

#include "engine/core/Log.h"
#include "engine/store/Assets.h"
#include "src/language/AES.h"
#include "tests/engine/core/SceneFixture.h"
#include "tests/support/TestHome.h"

#include "engine/store/Settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvane {
namespace {

using Row = TextDataLoader::Row;

class TextDataLoaderTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::Assets::AddRoot(zvtest::SourceDir() / "tests/src/language/fixtures");
        engine::Log::SetSink([this](engine::Log::Level, std::string_view, std::string_view m) {
            log.emplace_back(m);
        });
    }
    void TearDown() override {
        engine::Assets::ClearRoots();
        // The sink from SetUp writes into this fixture's log, so it has to be replaced before the
        // fixture is destroyed.
        engine::Log::SetSink([](engine::Log::Level, std::string_view, std::string_view) {});
    }
    static std::string Fixture(std::string_view name) {
        return engine::Assets::LoadText(name).value();
    }
    template <typename Table>
    static std::vector<typename Table::Entry::first_type> Keys(const Table& table) {
        std::vector<typename Table::Entry::first_type> keys;
        for (const auto& entry : table) {
            keys.push_back(entry.first);
        }
        return keys;
    }
    std::vector<std::string> log;
};

TEST_F(TextDataLoaderTest, RowTableKeepsFirstPositionAndLastRow) {
    const auto table = TextDataLoader::ConvertTextToDictionary(Fixture("kanji-rows.tsv"), false);
    EXPECT_EQ(Keys(table), (std::vector<int>{1, 2}));
    EXPECT_EQ(*table.Find(1), (Row{"1", "曰", "say"}));
    // The carriage return of a line stays in its last column; the row readers don't strip it.
    EXPECT_EQ(*table.Find(2), (Row{"2", "月", "moon\r"}));

    const auto reverse = TextDataLoader::GetReverseDic(table);
    // The reverse table goes from the character in column 1, as one UTF-16 unit, back to the row's
    // number.
    EXPECT_EQ(*reverse.Find(u'曰'), 1);
    EXPECT_EQ(*reverse.Find(u'月'), 2);
}

TEST_F(TextDataLoaderTest, EncipheredRowTable) {
    const std::string plain = "5\t丶\t0\n6\t一\t0";
    // Enciphering with the password from the settings keeps the test independent of what that
    // password is.
    const std::string cipher = AES::Encrypt(plain, engine::Settings::Get("tables.password")).text;
    const auto table = TextDataLoader::ConvertTextToDictionary(cipher, true);
    EXPECT_EQ(Keys(table), (std::vector<int>{5, 6}));
    // Text that can't be deciphered gives an empty table, not an exception.
    EXPECT_TRUE(TextDataLoader::ConvertTextToDictionary("%%%", true).Empty());
    // A wrong password deciphers to text in which no line parses.
    const auto wrong =
        TextDataLoader::ConvertTextToDictionary(AES::Encrypt(plain, "nope").text, true);
    EXPECT_TRUE(wrong.Count() <= 1);
}

TEST_F(TextDataLoaderTest, SingletonAndIndexTables) {
    const auto texts =
        TextDataLoader::ConvertTextToSingletonDictionary(Fixture("singleton.tsv"), false);
    EXPECT_EQ(Keys(texts), (std::vector<int>{12, 13}));
    EXPECT_EQ(*texts.Find(12), "X\r");

    // Spaces and a carriage return around a number are ignored, so the first line gives -3 to 7.
    // The key x is no number and becomes 0, the repeated 4 keeps its place but takes the later
    // value 6, and 8 has no second column and gets 0.
    const auto pairs = TextDataLoader::ConvertIndexes("-3\t 7\r\nx\t9\n4\t5\n4\t6\n8");
    EXPECT_EQ(Keys(pairs), (std::vector<int>{-3, 0, 4, 8}));
    EXPECT_EQ(*pairs.Find(-3), 7);
    EXPECT_EQ(*pairs.Find(0), 9);
    EXPECT_EQ(*pairs.Find(4), 6);
    EXPECT_EQ(*pairs.Find(8), 0);
    // The two numbers choose the key column and the value column: column 2 holds the key 3, column
    // 0 the value 1.
    EXPECT_EQ(*TextDataLoader::ConvertIndexes("1\t2\t3", 2, 0).Find(3), 1);
}

TEST_F(TextDataLoaderTest, ReversePrimeKeys) {
    const auto primes = TextDataLoader::ConvertTextToDictionary(Fixture("primes.tsv"), false);
    const auto reverse = TextDataLoader::CreateReversePrimeDic(primes);
    // A reverse key is 18 numbers joined by commas, with zeros for the unused places: here 7 and
    // 17 zeros, below 3, 5 and 16 zeros. A key without its zeros would not be found.
    std::string own = "7";
    for (int i = 0; i < 17; ++i) {
        own += ",0";
    }
    EXPECT_EQ(*reverse.Find(own), (std::vector<int>{7}));
    std::string shared = "3,5";
    for (int i = 0; i < 16; ++i) {
        shared += ",0";
    }
    // Entries with the same components share one key, so the value is a list.
    EXPECT_EQ(*reverse.Find(shared), (std::vector<int>{20, 21}));
}

TEST_F(TextDataLoaderTest, WordFilesInBothForms) {
    const std::string words = Fixture("words.tsv");
    const auto byLiteral = TextDataLoader::CreateWordDictionary(words);
    // Keys are trimmed, and the empty last line still makes an entry under an empty key. The
    // reader by number drops that line instead and logs it.
    EXPECT_EQ(Keys(byLiteral), (std::vector<std::string_view>{"日本", "月曜日", "月", ""}));
    ASSERT_EQ(byLiteral.Find("日本")->size(), 2u);
    EXPECT_EQ((*byLiteral.Find("日本"))[1][3], "Japan (formal)[en]");
    EXPECT_EQ((*byLiteral.Find("月曜日"))[0].size(), 6u);
    EXPECT_EQ(*byLiteral.Find(""), (std::vector<TextRow>{TextRow("")}));

    const auto byHI = TextDataLoader::CreateWordDictionaryByHI(words);
    EXPECT_EQ(Keys(byHI), (std::vector<int>{15, 12}));
    // The number in column 1 is the key here, and rows with the same number are collected under
    // it.
    EXPECT_EQ(byHI.Find(15)->size(), 2u);
    EXPECT_EQ((*byHI.Find(12))[0][0], "月曜日");
    ASSERT_EQ(log.size(), 2u);  // the non-numeric line and the empty last line
    // The message quotes the line as it stands, with the spaces around 月, although the reader by
    // literal files the same line under the trimmed word.
    EXPECT_EQ(log[0],
              "[CreateWordDictionaryByHI(TextAsset wordTextFile)] Parsing ' 月 \tnot-a-number\tつき"
              "\tmoon' for int failed. Fix on server or have user reinstall due to partial "
              "download!");

    TextDataLoader::WordTable both;
    TextDataLoader::WordTableByHI bothByHI;
    TextDataLoader::CreateWordDictionaries(words, both, bothByHI);
    // Filling both tables at once is stricter than CreateWordDictionary: a line without a number
    // enters neither table, so 月 and the empty key are missing here.
    EXPECT_EQ(Keys(both), (std::vector<std::string_view>{"日本", "月曜日"}));
    EXPECT_EQ(Keys(bothByHI), (std::vector<int>{15, 12}));
    // Filling again adds to the tables; the rows read before still have their text.
    TextDataLoader::CreateWordDictionaries(std::string("本\t5\tほん\tbook"), both, bothByHI);
    // The string that brought 本 was a temporary and is gone by now. As the keys are views, the
    // table has to keep the text they point into.
    EXPECT_EQ(Keys(both), (std::vector<std::string_view>{"日本", "月曜日", "本"}));
    EXPECT_EQ((*both.Find("日本"))[1][3], "Japan (formal)[en]");
}

TEST_F(TextDataLoaderTest, AllWordsAndLessons) {
    const auto allWords = TextDataLoader::CreateAllWordsDictionaryByHI(Fixture("all-words.tsv"));
    EXPECT_EQ(Keys(allWords), (std::vector<int>{15, 12}));
    EXPECT_EQ(*allWords.Find(15), (std::vector<std::string>{"日本", "日本語"}));
    EXPECT_EQ(log.size(), 2u);  // the unparsable line and the repeated index

    const auto lessons = TextDataLoader::ParseRTKLessonFile(Fixture("lessons.tsv"));
    EXPECT_EQ(*lessons.Find(3), (std::vector<int>{101, 102, 103, 104}));
    EXPECT_EQ(*lessons.Find(4), (std::vector<int>{101, 102, 103}));
    // A lesson line needs a number in front and a second column; x fails the first, the lone 5 the
    // second.
    EXPECT_TRUE(TextDataLoader::ParseRTKLessonFile("x\t1\n5").Empty());
}

TEST_F(TextDataLoaderTest, TextRowColumnsAreViewsOfTheLine) {
    const TextRow row("月\t13\tつき\tmoon\r");
    EXPECT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0], "月");
    EXPECT_EQ(row[3], "moon\r");  // the carriage return stays in the last column
    // A column past the end reads as empty text, so callers needn't check the size of a short row
    // first.
    EXPECT_EQ(row[4], "");
    // A line has one column more than it has tabs, so even an empty line has one.
    EXPECT_EQ(TextRow("").size(), 1u);
    EXPECT_EQ(TextRow("\t").size(), 2u);
}

TEST_F(TextDataLoaderTest, SmallReaders) {
    // The flag leaves out the header line.
    EXPECT_EQ(TextDataLoader::ImportTSV("h1\th2\na\tb", true), (std::vector<Row>{{"a", "b"}}));
    // A line without the wanted column still yields an empty entry, which keeps the result in step
    // with the lines.
    EXPECT_EQ(TextDataLoader::ExtractColumn("a\tb\nc", 1), (std::vector<std::string>{"b", ""}));
}

TEST_F(TextDataLoaderTest, ByIndexReadersParseTheirKeyOrSkipTheLine) {
    // Column 4 is the key. Both " 7" and "7\r" parse to 7, so 日本 and 本 end up under one key, while
    // moon makes its line drop out.
    const auto byIndex = TextDataLoader::CreateWordDictionaryByIndex(
        "日本\t1,2\t2\tにほん\t 7\n月\t3\t3\tつき\tmoon\n本\t2\t2\tほん\t7\r");
    EXPECT_EQ(Keys(byIndex), (std::vector<int>{7}));
    EXPECT_EQ(byIndex.Find(7)->size(), 2u);
    EXPECT_EQ(log.size(), 1u);  // the line whose column 4 is no number

    log.clear();
    const auto allWords = TextDataLoader::CreateAllWordsDictionaryByIndex("4\ta,b\nx\tc\n5");
    EXPECT_EQ(Keys(allWords), (std::vector<int>{4}));
    // One message is for the key x, the other for the 5 that has no word list.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TextDataLoaderTest, TwoTableReversePrimeKeysListTheFirstTableFirst) {
    TextDataLoader::TextRowTable primes;
    primes.Set("明", Row{"3", "5", "0"});
    primes.Set("昌", Row{"3", "3", "0"});
    TextDataLoader::TextRowTable nonStandalone;
    nonStandalone.Set("朋", Row{"3", "5", "0"});
    const auto reverse = TextDataLoader::CreateReversePrimeDic(primes, nonStandalone);
    // Here a key is the whole row joined by commas, without padding. 明 and 朋 have equal rows and
    // share the first key.
    EXPECT_EQ(Keys(reverse), (std::vector<std::string>{"3,5,0", "3,3,0"}));
    EXPECT_EQ(*reverse.Find("3,5,0"), (std::vector<std::string>{"明", "朋"}));
}

TEST_F(TextDataLoaderTest, StringArrayComparer) {
    const Row a{"x", "y"};
    const Row b{"x", "y"};
    const Row c{"y", "x"};
    EXPECT_TRUE(StringArrayComparer::Equals(&a, &a));
    EXPECT_TRUE(StringArrayComparer::Equals(&a, &b));
    // Order counts: the same strings in another order are a different key.
    EXPECT_FALSE(StringArrayComparer::Equals(&a, &c));
    EXPECT_FALSE(StringArrayComparer::Equals(&a, nullptr));
    EXPECT_TRUE(StringArrayComparer::Equals(nullptr, nullptr));
    const std::hash<std::string> h;
    // The hash starts at 17 and for each string is multiplied by 23 before that string's hash is
    // added. Order therefore matters, and an empty array stays at 17.
    EXPECT_EQ(StringArrayComparer::GetHashCode(a), (17 * 23 + h("x")) * 23 + h("y"));
    EXPECT_EQ(StringArrayComparer::GetHashCode({}), 17u);
}

// A behaviour to start routines on.
class Starter : public engine::Behaviour {};

// Frame-sliced readers over a scene with a manual clock.
class SlicedReaderTest : public TextDataLoaderTest, public zvtest::SceneFixture {
  protected:
    // The component is created inside Build and belongs to the scene, so the reference is good
    // only as long as the scene keeps its node.
    engine::Behaviour& NewStarter() {
        engine::Behaviour* starter = nullptr;
        scene.Build(
            [&](engine::Scene& s) { starter = &s.CreateNode("starter").AddComponent<Starter>(); });
        return *starter;
    }
    // n lines "word<i>\t<i>\t<i>\tkana\t<i>".
    static std::string WordLines(int n) {
        std::string text;
        for (int i = 1; i <= n; ++i) {
            const std::string number = std::to_string(i);
            // The newline goes before each line but the first. A trailing one would add an empty
            // line and shift the counts the slicing tests rely on.
            text += (i > 1 ? "\n" : "") + ("word" + number) + "\t" + number + "\t" + number +
                    "\tkana\t" + number;
        }
        return text;
    }
};

TEST_F(SlicedReaderTest, WordFormsPauseAfterEveryTenThousandthLineLessOneAndDeliverOnce) {
    int deliveries = 0;
    size_t count = 0;
    TextDataLoader::CreateWordDictionaryByIndex_Async(NewStarter(), WordLines(20'000),
                                                      [&](TextDataLoader::WordTableByHI table) {
                                                          ++deliveries;
                                                          count = table.Count();
                                                      });
    EXPECT_EQ(deliveries, 0) << "paused after line 9,999";
    Step();
    EXPECT_EQ(deliveries, 0) << "paused after line 19,999";
    Step();
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(count, 20'000u);
    EXPECT_EQ(TextDataLoaderTest::log.back(), "[CreateWordDictionaryByIndex_Async] Count=20000");
    // Further frames must not call back again once the reader has finished.
    Step(3);
    EXPECT_EQ(deliveries, 1);

    TextDataLoader::WordTable byLiteral;
    TextDataLoader::CreateWordDictionary_Async(
        NewStarter(), WordLines(9'999),
        [&](TextDataLoader::WordTable table) { byLiteral = std::move(table); });
    EXPECT_EQ(byLiteral.Count(), 9'999u) << "the last line needs no pause";
}

TEST_F(SlicedReaderTest, AllWordsFormSlicesByThousandAndAStoppedStarterDeliversNothing) {
    std::string text;
    for (int i = 1; i <= 1'000; ++i) {
        text += std::to_string(i) + "\tw" + std::to_string(i) + "\n";
    }
    int deliveries = 0;
    engine::Behaviour& starter = NewStarter();
    TextDataLoader::CreateAllWordsDictionaryByIndex_Async(
        starter, text, [&](TextDataLoader::AllWordsTable) { ++deliveries; });
    // The reader is paused with its last line still to come. Its routine belongs to the starter,
    // so deactivating the node has to end it before the callback.
    starter.node().SetActive(false);
    Step(3);
    EXPECT_EQ(deliveries, 0);

    TextDataLoader::AllWordsTable table;
    TextDataLoader::CreateAllWordsDictionaryByIndex_Async(
        NewStarter(), text, [&](TextDataLoader::AllWordsTable t) { table = std::move(t); });
    Step();
    EXPECT_EQ(table.Count(), 1'000u);
    EXPECT_EQ(TextDataLoaderTest::log.back(), "[CreateAllWordsDictionaryByIndex_Async] Count=1001");
}

}  // namespace
}  // namespace zorvane

namespace zorvane {
namespace {

// The generated built-in tables read cleanly: no reader logs a line and the keys are complete.
TEST_F(TextDataLoaderTest, BuiltInTablesReadWithoutFaults) {
    const auto load = [](std::string_view name) { return engine::Assets::LoadText(name); };
    const auto words = load("tables/edict2WordDic_en");
    // One absent table skips the test, and the loads below are then dereferenced unchecked: the
    // tables are expected to be generated together.
    if (!words) {
        GTEST_SKIP() << "the built-in tables are not generated in this build";
    }
    EXPECT_GT(TextDataLoader::CreateWordDictionaryByHI(*words).Count(), 2000u);
    // Both bounds are for the same text: many words share a number, so the table by number has far
    // fewer keys.
    EXPECT_GT(TextDataLoader::CreateWordDictionary(*words).Count(), 100000u);
    EXPECT_EQ(
        TextDataLoader::CreateAllWordsDictionaryByHI(*load("tables/allWordsStandard")).Count(),
        2200u);
    const auto primes =
        TextDataLoader::ConvertTextToDictionary(*load("tables/primeComponents_enc"), true);
    EXPECT_GT(primes.Count(), 2200u);
    EXPECT_EQ(TextDataLoader::ParseRTKLessonFile(*load("tables/lessons")).Count() > 0, true);
    EXPECT_EQ(
        TextDataLoader::ConvertTextToSingletonDictionary(*load("tables/readings"), false).Count(),
        2200u);
    // The message is evaluated only when the check fails, when the log has a first entry.
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
}  // namespace zorvane

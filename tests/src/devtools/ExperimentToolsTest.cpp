#include "engine/store/Settings.h"
#include "src/devtools/DictionaryStorageExample.h"
#include "src/devtools/Example.h"
#include "src/devtools/JSONTest.h"
#include "tests/src/devtools/DevtoolsRun.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

using zvtest::Devtools;
using zvtest::ReadText;
using Dictionary = DictionaryStorageExample::Dictionary;

TEST(DictionaryStorageTest, TheFileFormatByteForByte) {
    EXPECT_EQ(DictionaryStorageExample::Encode({}), std::string(4, '\0'));
    EXPECT_EQ(DictionaryStorageExample::Encode({{"first", "one"}, {"second", "two"}}),
              std::string("\x02\0\0\0\x05"
                          "first\x03one\x06second\x03two",
                          25));
    const std::string key200 = DictionaryStorageExample::Encode({{std::string(200, 'k'), ""}});
    EXPECT_EQ(key200.substr(4, 2), "\xC8\x01");
    EXPECT_EQ(DictionaryStorageExample::Encode({{std::string(127, 'k'), ""}}).substr(4, 1), "\x7F");

    std::string error;
    const std::string first =
        DictionaryStorageExample::Encode({{"first", "one"}, {"second", "two"}});
    EXPECT_EQ(DictionaryStorageExample::Decode(first, error),
              (Dictionary{{"first", "one"}, {"second", "two"}}));
    EXPECT_EQ(DictionaryStorageExample::Decode(std::string(4, '\0'), error), Dictionary{});
    EXPECT_EQ(DictionaryStorageExample::Decode(std::string("\xFF\xFF\xFF\xFF", 4), error),
              Dictionary{});  // a count of 0 or less is an empty map
    // A count the file cannot hold is refused before anything is allocated for it.
    EXPECT_FALSE(DictionaryStorageExample::Decode(std::string("\xFF\xFF\xFF\x7F", 4), error));
    EXPECT_EQ(error, "a count of 2147483647 entries in 4 bytes");
    EXPECT_FALSE(DictionaryStorageExample::Decode(first.substr(0, first.size() - 1), error));
    EXPECT_FALSE(DictionaryStorageExample::Decode(
        std::string("\x01\0\0\0\xFF\xFF\xFF\xFF\xFF\x01", 10), error));
}

TEST(DictionaryStorageTest, TheTimingFileOf500000EntriesIsWrittenAndReadBack) {
    const zvtest::TestHome home;
    const zvtest::DevtoolsRun write =
        Devtools({"dict-storage", "write", "--entries", "500000", "--out", home.Path().string()});
    EXPECT_EQ(write.exitCode, 0);
    ASSERT_EQ(write.lines.size(), 1u);
    EXPECT_TRUE(write.lines[0].starts_with("save time: "));
    EXPECT_EQ(std::filesystem::file_size(home.Path() / "writetest.dat"), 9666674u);
    std::string error;
    EXPECT_EQ(DictionaryStorageExample::Read(home.Path() / "writetest.dat", error),
              DictionaryStorageExample::TimingMap(500000));
    EXPECT_EQ(DictionaryStorageExample::TimingMap(8).at("7"), "77");
    const zvtest::DevtoolsRun read =
        Devtools({"dict-storage", "read", "--file", (home.Path() / "writetest.dat").string()});
    EXPECT_EQ(read.lines.at(1), "entries: 500000");
}

TEST(CipherExperimentsTest, TheStoreCipherItsDesFallbackAndTheJsonLayers) {
    const std::string password = engine::Settings::Get("store.password");
    const CipherResult des = Example::Encrypt("a saved round", password);
    ASSERT_TRUE(des.ok);
    EXPECT_EQ(Example::Decrypt(des.text, password).text, "a saved round");

    const zvtest::TestHome home;
    const JSONTest test(DataToolOutput(home.Path()), password);
    // Older stores kept JSON text under DES; it reads as JSON text.
    std::string error;
    ASSERT_TRUE(test.DecryptAndWriteToDisk(Example::Encrypt("{\"a\":1}", password).text,
                                           "json_test", error))
        << error;
    EXPECT_EQ(ReadText(home.Path() / "json_test.txt"), "{\"a\":1}");
    EXPECT_FALSE(test.DecryptAndWriteToDisk(test.Encrypt("not json").text, "bad", error));
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "bad.txt"));

    const zvtest::DevtoolsRun experiment = Devtools({"json-test"});
    EXPECT_EQ(experiment.exitCode, 0);
    for (const char* line : {"Peek: 0", "102", "it's false", "Array Count = 5",
                             "Array[1]-->1, false", "Array[2]-->2, true", "Queue OUT: 6"}) {
        EXPECT_NE(std::find(experiment.lines.begin(), experiment.lines.end(), line),
                  experiment.lines.end())
            << line;
    }
    const zvtest::DevtoolsRun example = Devtools({"cipher-example"});
    EXPECT_NE(std::find(example.lines.begin(), example.lines.end(), "round trip equal: True"),
              example.lines.end());
}

}  // namespace
}  // namespace zorvane

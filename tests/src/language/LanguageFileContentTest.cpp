#include "src/language/LanguageFileContent.h"
#include "src/language/LanguageVersions.h"
#include "src/language/ServerVersions.h"

#include <gtest/gtest.h>

namespace zorvane {
namespace {

using FileType = LanguageFileHandler::FileType;

TEST(LanguageFileContentTest, WhatADownloadMustLookLike) {
    const std::string words = "日本\t224\tにほん (nihon)\t(n) Japan\n本\t3\tほん (hon)\t(n) book";
    const struct {
        FileType type;
        std::string body;
        bool acceptable;
    } cases[] = {
        {FileType::WORD_ALL, words, true},
        {FileType::WORD_ALL, "<html><body>500 Internal Server Error</body></html>", false},
        {FileType::WORD_ALL, "", false},
        {FileType::WORD_ALL, words.substr(0, words.rfind('\t')), false},  // cut off
        {FileType::WORD_ALL, words + "\n\xE6\x97", false},                // cut inside a character
        {FileType::KANJI, "1\tone\n2\ttwo\n", true},
        {FileType::KANJI, "1\tone\n2", false},
        {FileType::NEG_KANJI, "-1\tlid", true},
        {FileType::STORIES, "", true},
        {FileType::STORIES, "\xFF\xFE", false},
        // Another file of the server: the columns are there, the index is not.
        {FileType::KANJI, "de\tw.txt\tk.txt\tn.txt\t1.00\ts.txt", false},
        {FileType::WORD_ALL, "de\tw.txt\tk.txt\tn.txt\t1.00\ts.txt", false},
        {FileType::STORIES, "one\tstory", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageFileContent::IsAcceptable(c.type, c.body), c.acceptable) << c.body;
    }
}

// Beside a file of the kind, a reply must hold between half and four times its lines.
TEST(LanguageFileContentTest, ADownloadKeepsToTheSizeOfTheFileItReplaces) {
    std::string four;
    for (int i = 1; i <= 4; ++i) {
        four += std::to_string(i) + "\tmeaning\n";
    }
    const std::pair<std::string, bool> cases[] = {
        {"1\tone", false},                                // a quarter
        {"1\tone\n2\ttwo", true},                         // half
        {four + four + four + four, true},                // four times
        {four + four + four + four + "17\tmore", false},  // more
    };
    for (const auto& [body, acceptable] : cases) {
        EXPECT_EQ(LanguageFileContent::IsAcceptable(FileType::KANJI, body, four), acceptable)
            << body;
    }
}

TEST(LanguageFileContentTest, CommonWordsFromAWordFile) {
    const std::string words = "a\t1\tr\tdef0\r\nshort\tline\nb\t2\tr\tdef1\n\nc\t3\tr\tdef2";
    const std::string reference = "ref0\t\nref1\t\nref2\t\nref3\t";
    // Definitions are def0 (its CR removed), def1, def2; 3 is out of range, "x" no number, and
    // the fourth reference line has no conversion line.
    const std::string conversion = "2\n0\n3";
    EXPECT_EQ(LanguageFileContent::DeriveCommonWords(words, reference, conversion),
              "ref0\tdef2\nref1\tdef0");
    EXPECT_EQ(LanguageFileContent::DeriveCommonWords(words, "r0\t\nr1\t", "x\n1"), "r1\tdef1");
}

TEST(LanguageVersionsTest, ReadsAndWritesTheLocalVersionsFile) {
    LanguageVersions versions;
    versions.Read("EN\t1.01\nde\t0.00\nbroken\nfr\tnot a number\nen\t7\nes\t 1.5 \nru\tNaN");
    EXPECT_EQ(versions.Text(), "en\t1.01\nde\t0\nes\t1.5");
    versions.Set("de", 1);
    versions.AddIfAbsent("en", 9);
    EXPECT_EQ(versions.Text(), "en\t1.01\nde\t1\nes\t1.5");
    EXPECT_FLOAT_EQ(versions.Get("ko"), 0);

    // Codes of no data language, and lines past the first few, are not read.
    LanguageVersions many;
    many.Read("xx\t1\n" + std::string(LanguageVersions::maxLines, '\n') + "de\t2");
    EXPECT_EQ(many.Text(), "");
}

TEST(ServerVersionsTest, FileNamesAreTakenOnlyAsPlainNames) {
    const auto lines = ServerVersions::Parse(
        "de\tw.txt\tk.txt\tn.txt\t1.00\ts.txt\r\n"
        " EN \t../w\tk\tn\t2\ts\n"
        "fr\tw\tk\tn\tsoon\ts\n"
        "es\tw\tk\tn\t1\n"
        "pt\t..\tk\tn\t1\ts\n"
        "ru\tw\tk\tn%2F\t1\ts\n"
        "ko\t\t\t\t0\t");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].code, "de");
    EXPECT_EQ(lines[0].version, 1.0f);
    EXPECT_TRUE(lines[0].plainNames);
    EXPECT_EQ(lines[0].storiesFile, "s.txt");
    EXPECT_EQ(lines[1].code, "en");
    // Climbing names, a version that is no number, a missing column, a name of dots only, an
    // escaped slash and a language the server has no files for.
    const std::pair<bool, bool> versionAndPlainNames[] = {
        {true, false}, {false, true}, {false, false}, {true, false}, {true, false}, {true, false}};
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].version.has_value(), versionAndPlainNames[i - 1].first) << lines[i].text;
        EXPECT_EQ(lines[i].plainNames, versionAndPlainNames[i - 1].second) << lines[i].text;
        EXPECT_TRUE(lines[i].plainNames || lines[i].wordFile.empty());
    }
    EXPECT_EQ(lines[2].versionField, "soon");
    EXPECT_EQ(lines[6].version, 0.0f);
}

}  // namespace
}  // namespace zorvane

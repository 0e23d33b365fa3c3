#include "src/devtools/DataText.h"
#include "src/devtools/ParseXML.h"
#include "src/devtools/StardictParser.h"
#include "src/language/JSONNode.h"
#include "tests/src/devtools/DevtoolsRun.h"
#include "tests/support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace zorvane {
namespace {

using zvtest::Devtools;

// An index entry: the headword, a zero byte, offset and size in four bytes each, high first.
std::string Entry(const std::string& headword, uint32_t offset, uint32_t size) {
    std::string entry = headword + '\0';
    for (const uint32_t number : {offset, size}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            entry += static_cast<char>((number >> shift) & 0xFF);
        }
    }
    return entry;
}

TEST(StardictParserTest, ArticlesBecomeOneLineAndACutOrOverlongEntryIsNotRead) {
    const std::string dict = "aa\nb\nc日¶x\ty";
    const std::string idx = Entry("h1", 0, 1) + Entry("h2", 0, 6) + Entry("h3", 6, 0) +
                            Entry("日本", 5, 7) + Entry("tab", 11, 3) +
                            Entry("cut", 0, 1).substr(0, 7);
    const StardictParser::Result result = StardictParser().Convert(idx, dict);
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(result.text, "h1\ta\nh2\taa\tb; c\nh3\t\n日本\tc日x\ntab\tx y\n");
    EXPECT_EQ(result.entries, 5);
    EXPECT_EQ(StardictParser::FormatArticle("a\n"), "a\t");  // a final line break is a piece

    const StardictParser::Result past = StardictParser().Convert(Entry("far", 10, 20), dict);
    EXPECT_EQ(past.error, "the article of far reaches past the data file");
    EXPECT_EQ(past.text, "");

    std::string error;
    EXPECT_TRUE(StardictParser::ReadIfo(
        "StarDict's dict ifo file\nwordcount=3\nsametypesequence=m\n", error));
    EXPECT_FALSE(StardictParser::ReadIfo(
        "StarDict's dict ifo file\nidxoffsetbits=64\nsametypesequence=m\n", error));
    EXPECT_FALSE(StardictParser::ReadIfo("StarDict's dict ifo file\nwordcount=3\n", error));
}

// Pango markup as text: tags dropped, the five entities read.
std::string PlainText(const std::string& markup) {
    std::string text;
    for (size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] == '<') {
            i = markup.find('>', i);
            continue;
        }
        text += markup[i];
    }
    for (const auto& [entity, character] :
         {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""},
          std::pair{"&apos;", "'"}, std::pair{"&amp;", "&"}}) {
        text = DataText::ReplaceAll(text, entity, character);
    }
    return text;
}

// The Czech dictionary of foreign words (stardict-czech) against sdcv, an independent reader.
TEST(StardictImportTest, EveryCzechEntryReadsAsSdcvReadsIt) {
    const std::filesystem::path ifo = "/usr/share/stardict/dic/czech-cizi.ifo";
    if (!std::filesystem::exists(ifo) || !std::filesystem::exists("/usr/bin/sdcv")) {
        GTEST_SKIP() << "stardict-czech and sdcv are not installed";
    }
    const zvtest::TestHome home;
    ASSERT_EQ(Devtools({"stardict", "--ifo", ifo.string(), "--out", home.Path().string()}).exitCode,
              0);
    std::vector<std::string> lines =
        DataText::Split(zvtest::ReadText(home.Path() / "ja-ru_dic_fmt0.txt"), "\n");
    ASSERT_EQ(lines.back(), "");  // every line ends with a line feed, the last too
    lines.pop_back();
    ASSERT_EQ(lines.size(), 18259u);
    std::map<std::string, std::multiset<std::string>> ours;
    std::vector<std::string> words{"/usr/bin/sdcv",           "-n", "-e", "-j", "-x", "-2",
                                   ifo.parent_path().string()};
    int withThreeColumns = 0;
    for (const std::string& line : lines) {
        const std::vector<std::string> columns = DataText::Split(line, "\t");
        ASSERT_LE(columns.size(), 3u) << line;
        withThreeColumns += columns.size() == 3;
        if (ours.emplace(columns[0], std::multiset<std::string>{}).second) {
            words.push_back(columns[0]);
        }
        ours[columns[0]].insert(PlainText(line.substr(columns[0].size() + 1)));
    }
    EXPECT_GT(withThreeColumns, 18000);
    // sdcv writes its dictionary cache under HOME.
    const char* home0 = std::getenv("HOME");
    const std::string previous = home0 ? home0 : "";
    setenv("HOME", home.Path().c_str(), 1);
    zvtest::ChildProcess sdcv(words);
    const std::vector<std::string> replies = sdcv.Lines(std::chrono::minutes(3));
    sdcv.Wait();
    setenv("HOME", previous.c_str(), 1);
    ASSERT_EQ(replies.size(), ours.size());
    size_t compared = 0, differing = 0;
    for (size_t i = 0; i < replies.size(); ++i) {
        const std::string& word = words[7 + i];
        const JSONReadResult reply = JSONNode::Parse(replies[i]);
        ASSERT_TRUE(reply.node) << replies[i];
        std::multiset<std::string> theirs;
        for (int r = 0; r < reply.node->Count(); ++r) {
            if ((*reply.node)[r]["word"].Value() != word) {
                continue;  // sdcv's exact search ignores case
            }
            // sdcv puts a line break before the article it read.
            std::string definition = (*reply.node)[r]["definition"].Value().value_or("");
            definition.erase(0, 1);
            theirs.insert(StardictParser::FormatArticle(definition));
        }
        ++compared;
        differing += theirs != ours[word];
        EXPECT_EQ(theirs, ours[word]) << word;
    }
    EXPECT_EQ(compared, ours.size());
    EXPECT_EQ(differing, 0u);
}

TEST(XmlImportTest, TheKanjidicLoadIsTimedAndRiddlesKeepTheirMarkup) {
    const zvtest::DevtoolsRun time =
        Devtools({"xml-time", "--file", "/usr/share/edict/kanjidic2.xml.gz"});
    EXPECT_EQ(time.exitCode, 0);
    ASSERT_EQ(time.lines.size(), 1u);
    EXPECT_TRUE(time.lines[0].starts_with("XML Parse Time = ")) << time.lines[0];

    std::string error;
    const auto riddles = ParseXML::parseFile(
        "<document><row><string>What <b>runs</b>?</string><string>water &amp; time</string>"
        "</row><row><string>alone</string></row></document>",
        error);
    ASSERT_TRUE(riddles);
    ASSERT_EQ(riddles->size(), 1u);
    EXPECT_EQ(riddles->at(0).at("riddle"), "What <b>runs</b>?");
    EXPECT_EQ(riddles->at(0).at("ans"), "water &amp; time");
    EXPECT_FALSE(ParseXML::parseFile("<document><row>", error));
    const zvtest::TestHome home;
    zvtest::WriteText(home.Path() / "riddles.xml",
                      "<document><row><string>a</string><string>b</string></row></document>");
    EXPECT_EQ(Devtools({"riddles", "--file", (home.Path() / "riddles.xml").string()}).lines,
              std::vector<std::string>{"a\tb"});
}

}  // namespace
}  // namespace zorvane

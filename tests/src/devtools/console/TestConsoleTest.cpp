/*
 * Exercises the developer console in two ways. The first tests add a TestConsole to a scene in
 * this process and look at the nodes it creates or the lines it logs. The fixture instead starts
 * the real game as a child process, writes flag lines to its input and reads its merged output.
 * Reading consumes that output, so each wait continues where the last one stopped, and the order
 * of writes and waits is part of the test.
 */
#include "src/devtools/console/TestConsole.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/store/Paths.h"
#include "src/dormant/databank/ChineseDbBuilder.h"
#include "src/dormant/databank/SqliteHelper.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <utility>

namespace zorvane {
namespace {

using namespace std::chrono_literals;

TEST(TestConsoleTest, CircleOfRadiusOneIsFiveCells) {
    engine::Scene scene;
    TestConsole& console = scene.CreateNode("Test").AddComponent<TestConsole>();
    // Radius 1 takes the centre and its four direct neighbours; a corner such as (1, 1) lies about
    // 1.41 away and is left out.
    console.Circle(0, 0, 1);
    std::set<std::pair<float, float>> cells;
    for (size_t n = 0; n < console.node().childCount(); ++n) {
        const engine::Vector3 at = console.node().GetChild(n).localPosition;
        EXPECT_EQ(at.z, 0);
        cells.emplace(at.x, at.y);
    }
    // The set merges equal positions, so the child count is needed as well to show that no two
    // cells lie on top of each other.
    EXPECT_EQ(console.node().childCount(), 5u);
    EXPECT_EQ(cells, (std::set<std::pair<float, float>>{{-1, 0}, {0, -1}, {0, 0}, {0, 1}, {1, 0}}));
    // A negative radius draws nothing and leaves the earlier cells in place.
    console.Circle(0, 0, -1);
    EXPECT_EQ(console.node().childCount(), 5u);
}

TEST(TestConsoleTest, TestDatabaseTimesTheLookupsAndListsFewerThanFiveTraditionalForms) {
    const zvtest::TestHome home;
    engine::Paths::Configure(home.Path());
    // The databases must exist before the console looks things up, and the paths must be
    // configured before Folder() is asked for, so that they land in the test home.
    DataBank::ChineseDbBuilder::Build(
        "繆 缪 [Miao4] /surname Miao/\n台灣 台湾 [Tai2 wan1] /Taiwan/\n中國 中国 [Zhong1 guo2] "
        "/China/\n",
        DataBank::SqliteHelper::Folder());
    std::vector<std::string> lines;
    // The sink is shared by the whole process and receives lines of other categories too; only
    // those of "Test" are kept.
    engine::Log::SetSink(
        [&](engine::Log::Level, std::string_view category, std::string_view message) {
            if (category == "Test") {
                lines.emplace_back(message);
            }
        });
    {
        engine::Scene scene;
        TestConsole& console = scene.CreateNode("Test").AddComponent<TestConsole>();
        console.Start();
        console.TestDatabase();
    }
    // The sink holds a reference to the local lines, so it has to be removed before this test
    // returns.
    engine::Log::SetSink(nullptr);
    // Only the beginnings are compared because the measured times differ from run to run. 台 is
    // False since the small dictionary has it only inside 台灣.
    const std::vector<std::string> labels = {"new db=",
                                             "ContainsKey? 繆 True; time=",
                                             "ContainsKey? za8was False; time=",
                                             "ContainsKey? 台 False; time=",
                                             "繆: db.getvalue=",
                                             "台: db.getvalue=",
                                             "DB: lookup by highest HI=",
                                             "DIC: lookup by highest HI=",
                                             "DB: get all trads time ="};
    // The extra line is the list of traditional forms, checked separately below.
    ASSERT_EQ(lines.size(), labels.size() + 1);
    for (size_t n = 0; n < labels.size(); ++n) {
        EXPECT_TRUE(lines[n].starts_with(labels[n])) << lines[n];
    }
    EXPECT_TRUE(lines.back().starts_with("trads= ") && lines.back().ends_with(",")) << lines.back();
    // Each form is followed by a comma, so the three dictionary lines give three commas.
    EXPECT_EQ(std::count(lines.back().begin(), lines.back().end(), ','), 3);
}

// The game itself, headless with the console, fed flag lines on standard input; its log comes
// back on the same pipe.
class DevConsoleProcess : public testing::Test {
  protected:
    // The huge frame count keeps the game from ending by itself while the test still talks to it.
    DevConsoleProcess()
        : game({ZV_GAME_PROGRAM, "--headless", "--frames", "100000000", "--dev-console", "--home",
                home.Path().string()},
               zvtest::ChildProcess::Errors::IntoOutput, zvtest::ChildProcess::Input::Pipe) {}

    // The console's lines up to and with the first that holds `until`; fails when none comes.
    std::vector<std::string> ConsoleLinesUntil(const std::string& until) {
        // The 120 seconds apply to each line, not to the whole wait. The text is looked for in
        // lines of other categories too, but such a line only ends the wait and is not returned.
        std::vector<std::string> lines;
        while (const std::optional<std::string> line = game.NextLine(120s)) {
            if (line->starts_with("[Test]")) {
                lines.push_back(*line);
            }
            if (line->find(until) != std::string::npos) {
                return lines;
            }
        }
        ADD_FAILURE() << "no line with " << until;
        return lines;
    }

    // Must stay declared before game: members are constructed in this order, and the game's
    // arguments already need the folder's path. Destruction runs the other way, so the folder
    // outlives the process object.
    zvtest::TestHome home;
    zvtest::ChildProcess game;
};

TEST_F(DevConsoleProcess, RunsFlagLinesInOrderOneShotAndWaitsBehindAFailingFlag) {
    ConsoleLinesUntil("[Test] ready");
    game.Write("test_kanji\n");
    EXPECT_EQ(ConsoleLinesUntil("test_kanji"),
              std::vector<std::string>{"[Test] test_kanji: cleared, nothing to do"});

    // Both in one frame, the quiz first: no other line of the console comes between.
    game.Write("test_word test_random\n");
    // test_word was written first, yet the line of test_random has to come first, because the
    // flags' own order decides. The text waited for appears in the last line of test_word.
    const std::vector<std::string> frame = ConsoleLinesUntil("#newWordsFS=");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"[Test] test_random: random quiz started on 羽", ""},
        {"[Test] Time for newJW=", "; #newWordsMinMax=22"},
        {"[Test] Time for allNewJW=", "; #allNewWords=63"},
        {"[Test] Time for allnewwords=", "; #newWords=63"},
        {"[Test] Time for allnewwordsFS=", "; #newWordsFS=33"}};
    ASSERT_EQ(frame.size(), expected.size());
    // Start and end are compared separately since the time between them varies.
    for (size_t n = 0; n < frame.size(); ++n) {
        EXPECT_TRUE(frame[n].starts_with(expected[n].first) &&
                    frame[n].ends_with(expected[n].second))
            << frame[n];
    }

    // No cloud-save text in the folder: the decryption fails, is logged once and holds the
    // conversion after it back until it is cleared.
    const std::filesystem::path folder = home.Path() / "state" / "test";
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the flag line is sent.
    std::ofstream(folder / "jmdict.xml")
        << "<JMdict><entry><k_ele><keb>一</keb></k_ele><sense><gloss "
           "xml:lang=\"rus\">один</gloss></sense></entry></JMdict>";
    // The conversion is written first but runs after the decryption, which is why the failure
    // blocks it. The unknown word must not keep the two real flags from being set.
    game.Write("jmdict_test test_decrypt nonsense\n");
    ConsoleLinesUntil("test_decrypt failed");
    game.Write("test_kanji\n");
    // test_kanji comes before the failing flag and so still runs. Being the only console line
    // shows that the failure is not logged again in later frames.
    EXPECT_EQ(ConsoleLinesUntil("test_kanji").size(), 1u);
    // A leading minus clears a flag, which frees the conversion waiting behind it.
    game.Write("-test_decrypt\n");
    const std::vector<std::string> after = ConsoleLinesUntil("jmdict_test: wrote");
    EXPECT_EQ(after.size(), 1u) << after.front();
    // The file name carries the language code of the gloss, here rus.
    EXPECT_TRUE(std::filesystem::exists(folder / "jmdict_rus.txt"));
}

}  // namespace
}  // namespace zorvane

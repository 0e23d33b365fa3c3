/*
 * Breaks one input at a time and expects the run to fail with a message naming the broken part and
 * to leave the output as it was. The first test edits copies of the hand-kept lists and runs a
 * TableGenerator on them; the second runs a ModelStage on copied tables, once with a missing input
 * folder and once with an emptied level list. All edits are made to copies below a TestHome, so
 * the lists in the source tree keep their text.
 */
#include "engine/store/Assets.h"
#include "engine/store/Settings.h"
#include "src/devtools/SourceFile.h"
#include "tests/support/TestHome.h"
#include "tools/tablegen/ModelStage.h"
#include "tools/tablegen/TableGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace zorvane {
namespace {

// A generator over the real sources whose hand-kept lists are copied into `lists`, so that a
// test can break one of them.
TableGenerator::Options OptionsFor(const std::filesystem::path& lists,
                                   const std::filesystem::path& out) {
    const std::filesystem::path data = std::filesystem::path(ZV_SOURCE_DIR) / "data";
    std::filesystem::create_directories(lists);
    // copy_file throws when the target exists, so `lists` must hold none of these files yet.
    for (const char* name :
         {"component-names.tsv", "kanji-emoji.tsv", "lessons.tsv", "powerups.tsv"}) {
        std::filesystem::copy_file(data / name, lists / name);
    }
    // The values fill Options by position, so their order must follow its declaration. The three
    // outputs lie below `out`.
    return {"/usr/share/edict/kanjidic2.xml.gz",
            "/usr/share/edict/edict",
            std::filesystem::path(ZV_SOURCE_DIR) / ".cache" / "npm-data",
            "/usr/share/unicode/cldr/common/annotations",
            "/usr/share/dictd",
            lists,
            out / "tables",
            out / "model-inputs",
            out / "localization",
            engine::Settings::Get("tables.password"),
            {}};
}

// Changes the first match only. A `from` that is no longer in the file makes find return npos, and
// replace then throws, so an outdated case fails instead of testing an unbroken list.
void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::string text = SourceFile::Read(file).value();
    text.replace(text.find(from), from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST(TableGeneratorTest, ABrokenCheckFailsAndWritesNothing) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* failure;
    };
    // Each case breaks one rule: lesson 14 starts at 322 and leaves 321 out, a key gets a sign
    // that is no emoji, a component loses its name line, and a power-up names a star where a kanji
    // belongs.
    const Case cases[] = {
        {"lessons.tsv", "14\t321-345", "14\t322-345", "lesson 14 does not follow on"},
        {"kanji-emoji.tsv", "犬\t🐕", "犬\t§", "not an emoji"},
        {"component-names.tsv", "㇒\tleft-falling stroke\n", "", "components without a name: ㇒"},
        {"powerups.tsv", "SHAPE\thouse\t宀", "SHAPE\thouse\t★", "the key ★ names no kanji"},
    };
    for (const Case& c : cases) {
        // A new home for each case keeps the lists and output of the case before out of the way.
        const zvtest::TestHome home;
        const TableGenerator::Options options =
            OptionsFor(home.Path() / "lists", home.Path() / "out");
        Replace(options.handLists / c.file, c.from, c.to);
        TableGenerator generator(options);
        EXPECT_FALSE(generator.Run()) << c.file;
        // front() on an empty list is undefined, so this check has to end the test.
        ASSERT_FALSE(generator.Failures().empty());
        EXPECT_NE(generator.Failures().front().find(c.failure), std::string::npos)
            << generator.Failures().front();
        EXPECT_FALSE(std::filesystem::exists(options.tables)) << c.file;
    }
}

TEST(ModelStageTest, ABrokenCheckFailsAndWritesNothing) {
    const zvtest::TestHome home;
    const std::filesystem::path built = std::filesystem::path(ZV_BUILD_DATA_DIR) / "tables";
    const std::filesystem::path tables = home.Path() / "data" / "tables";
    const std::filesystem::path lists = home.Path() / "npm" / "kanji" / "lib" / "data";
    std::filesystem::create_directories(lists);
    std::filesystem::create_directories(tables);
    std::filesystem::copy(built, tables);
    std::filesystem::copy(
        std::filesystem::path(ZV_SOURCE_DIR) / ".cache" / "npm-data" / "kanji" / "lib" / "data",
        lists);
    // The temporary stream closes at the end of this statement, so the empty list is on disk
    // before a stage reads it.
    std::ofstream(lists / "jlpt.n1.json", std::ios::trunc) << "[]";  // N1 kanji lose their level
    const std::string before = SourceFile::Read(tables / "kanjiData.txt").value();

    struct Case {
        std::filesystem::path modelInputs;
        const char* failure;
    };
    // Both cases share one set of tables, which works because a failed run must leave them as they
    // were.
    const Case cases[] = {
        {home.Path() / "missing", "cannot read the first-stage tables"},
        {ZV_MODEL_INPUTS_DIR, "kanji without a JLPT level"},
    };
    for (const Case& c : cases) {
        ModelStage stage({tables, c.modelInputs, home.Path() / "npm", home.Path() / "home"});
        EXPECT_FALSE(stage.Run()) << c.failure;
        ASSERT_FALSE(stage.Failures().empty());
        EXPECT_NE(stage.Failures().front().find(c.failure), std::string::npos)
            << stage.Failures().front();
        EXPECT_EQ(SourceFile::Read(tables / "kanjiData.txt").value(), before) << c.failure;
    }
    engine::Assets::ClearRoots();
}

}  // namespace
}  // namespace zorvane

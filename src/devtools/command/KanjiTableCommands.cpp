/*
 * Adds JLPT levels to the kanji data, orders the reading table and prints single emoji entries.
 * The handlers take their paths as separate arguments and not as an options object. The first two
 * read their input texts before they load the model, and load the model before they call the code
 * that works on kanji. The emoji command loads no model and gets its table through the engine's
 * assets.
 */
#include "engine/store/Assets.h"
#include "src/devtools/DataModel.h"
#include "src/devtools/DataText.h"
#include "src/devtools/EmojiTest.h"
#include "src/devtools/JLPT_Setup.h"
#include "src/devtools/ReadingUpdater.h"
#include "src/devtools/SourceFile.h"
#include "src/devtools/command/CommandSupport.h"
#include "src/language/KanjiControl.h"

#include <fmt/format.h>

namespace zorvane::devtools {

namespace {

// The emoji table's columns: index, literal, (unused), emoji.
constexpr size_t emojiColumn = 3;

int Jlpt(const std::filesystem::path& lists, const std::filesystem::path& kanjiData,
         const std::filesystem::path& tables, const std::filesystem::path& out) {
    std::array<std::string, 5> levels;  // N5 .. N1, one literal a line
    for (int level = 5; level >= 1; --level) {
        const std::optional<std::string> json =
            ReadInput(lists / fmt::format("jlpt.n{}.json", level));
        if (!json) {
            return 1;
        }
        // N5 goes to slot 0 and N1 to slot 4: level 5 gives 5 - 5 = 0, level 1 gives 5 - 1 = 4.
        // The order matters because JLPT_Setup gets the array without level names.
        levels[static_cast<size_t>(5 - level)] =
            DataText::Join(SourceFile::QuotedStrings(*json), "\n");
    }
    const std::optional<std::string> original = ReadInput(kanjiData);
    const auto model = original ? LoadModel(tables, false) : nullptr;
    if (!model) {
        return 1;
    }
    // Maps a literal to its kanji index, with 0 standing for a literal that CreateKanji makes no
    // kanji of.
    const auto indexOf = [](std::string_view literal) {
        const std::optional<Kanji> k = KanjiControl::CreateKanji(literal);
        return k ? k->Index() : 0;
    };
    const DataToolOutput output(out);
    return Result(output.Write("new_kanjiData.txt",
                               JLPT_Setup(levels, *original, indexOf, output).NewKanjiData()),
                  "cannot write new_kanjiData.txt");
}

int Readings(const std::filesystem::path& readings, const std::filesystem::path& updateFile,
             const std::filesystem::path& tables, const std::filesystem::path& out) {
    // An option left out becomes an empty text, while a file that cannot be read leaves no value.
    // Both reads come before the test, so one run tries both files.
    const std::optional<std::string> first =
        readings.empty() ? std::optional<std::string>("") : ReadInput(readings);
    const std::optional<std::string> update =
        updateFile.empty() ? std::optional<std::string>("") : ReadInput(updateFile);
    if (!first || !update) {
        return 1;
    }
    const Progress progress("loading the model and ordering the readings of 2,200 kanji");
    // Built here directly, which lets the readings text be passed in. An empty Problem means the
    // model loaded.
    DataModel model({tables, {}, true, *first, {}});
    if (!model.Problem().empty()) {
        return Fail(model.Problem());
    }
    const DataToolOutput output(out);
    if (!output.Write("Reading_Culled_StandaloneWords_orig_new.txt",
                      ReadingUpdater::CulledReadings())) {
        return Fail("cannot write Reading_Culled_StandaloneWords_orig_new.txt");
    }
    // Without an update file the work ends here with 0. With one, a failure leaves the first
    // output file in place.
    return updateFile.empty()
               ? 0
               : Result(output.Write("NewMeaning.txt", ReadingUpdater(output, *update).AStart()),
                        "cannot write NewMeaning.txt");
}

int Emoji(const std::filesystem::path& tables, int index) {
    if (!tables.empty()) {
        // The asset name below already starts with tables/, so the root is the folder above: for
        // data/tables the root is data and the file data/tables/kanjiEmoji.
        engine::Assets::AddRoot(tables.parent_path());
    }
    const std::optional<std::string> table = engine::Assets::LoadText("tables/kanjiEmoji");
    if (!table) {
        return Fail("cannot find the emoji table tables/kanjiEmoji");
    }
    EmojiTest viewer(EmojiTest::GetIndexAndEmoji(*table, emojiColumn));
    // The viewer's keys: each step down or up is held at the ends.
    for (int step = 0; step < index; ++step) {
        viewer.Down();
    }
    fmt::print("{}\n", viewer.Label());
    return 0;
}

}  // namespace

// The kanji table tools: JLPT levels into the kanji data, the reading table ordered by the
// words, and the emoji viewer.
void RegisterKanjiTableCommands(CLI::App& app, CommandLine& line) {
    struct Options {
        std::filesystem::path lists, kanjiData, readings, updateFile, tables, out;
        int index = 0;
    };
    const auto o = std::make_shared<Options>();

    CLI::App* jlpt = app.add_subcommand("jlpt", "the kanji data with the JLPT level of each kanji");
    jlpt->add_option("--lists", o->lists, "folder of jlpt.n5.json .. jlpt.n1.json")
        ->required()
        ->check(CLI::ExistingDirectory);
    AddInput(jlpt, "--kanji-data", o->kanjiData, "the kanji data table to add the levels to")
        ->required();
    AddTables(jlpt, o->tables);
    AddOut(jlpt, o->out);
    // All four arguments are paths, so a swapped pair would still compile; keep the order of
    // Jlpt's parameters.
    jlpt->callback([o, &line] { line.exitCode = Jlpt(o->lists, o->kanjiData, o->tables, o->out); });

    CLI::App* readings =
        app.add_subcommand("readings", "the reading table ordered by the words that use each");
    AddInput(readings, "--readings", o->readings,
             "readings to order in place of the tables' own (the first-stage table)");
    AddInput(readings, "--update-file", o->updateFile,
             "new readings, one kanji a line: also writes NewMeaning.txt");
    AddTables(readings, o->tables);
    AddOut(readings, o->out);
    readings->callback(
        [o, &line] { line.exitCode = Readings(o->readings, o->updateFile, o->tables, o->out); });

    CLI::App* emoji = app.add_subcommand("emoji", "one entry of the kanji that have an emoji");
    emoji->add_option("--index", o->index, "the entry, held at the first and the last")
        ->capture_default_str();
    AddTables(emoji, o->tables);
    emoji->callback([o, &line] { line.exitCode = Emoji(o->tables, o->index); });
}

}  // namespace zorvane::devtools

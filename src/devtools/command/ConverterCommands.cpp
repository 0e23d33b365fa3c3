/*
 * Puts converters from WordKanjiConverters on the command line, each with a subcommand and a small
 * action function. An action reads its input files or loads the kanji model, one of them does
 * both, then calls the converter and turns its outcome into an exit code. If reading or loading
 * fails, the action returns 1 without calling the converter, the reason having been printed by the
 * helper. Registration hands each action to the run lambda, which adds --out and ties the action
 * to its subcommand.
 */
#include "src/devtools/DataModel.h"
#include "src/devtools/DataText.h"
#include "src/devtools/WordKanjiConverters.h"
#include "src/devtools/command/CommandSupport.h"

#include <fmt/format.h>

namespace zorvane::devtools {

namespace {

// One object serves every subcommand here, so a field can belong to several: prepare-fl and
// line-numbers both use file and name. The numbers given to keep, trans and backup are the
// defaults that the help of prepare-fl shows.
struct Options {
    std::filesystem::path xml, automatic, better, english, foreign, file, words, full, good, tables,
        out;
    std::string language, name;
    std::vector<int> keep{0, 1};
    int trans = 2, backup = 3;
    bool prime = false, deal = false;
};

// Built afresh for each action, because the output folder is known only after parsing.
WordKanjiConverters Converters(const Options& o) {
    return WordKanjiConverters(DataToolOutput(o.out));
}

int Jmdict(const Options& o) {
    const std::optional<std::string> xml = ReadInput(o.xml);
    return xml ? Outcome(
                     [&](std::string& error) {
                         return Converters(o).ProcessJMDict(*xml, o.language, error);
                     },
                     "cannot write jmdict_" + o.language + ".txt")
               : 1;
}

int ForeignKanjiDic(const Options& o) {
    const std::optional<std::vector<std::string>> texts = ReadInputs({o.automatic, o.better});
    // With an unread input the model is not loaded at all, and the one null check below covers
    // both failures. The flag is false because this converter concerns kanji, not the word
    // dictionary.
    const auto model = texts ? LoadModel(o.tables, false) : nullptr;
    if (!model) {
        return 1;
    }
    std::map<std::string, std::string> better;
    for (const std::string& line : DataText::Split((*texts)[1], "\n")) {
        const std::vector<std::string> fields = DataText::Split(line, "\t");
        // A line without a tab gives fewer than two fields and is passed over. For a literal
        // listed twice the first meaning counts, since emplace does not overwrite: 日 TAB sun
        // followed by 日 TAB day leaves sun.
        if (fields.size() >= 2) {
            better.emplace(fields[0], fields[1]);
        }
    }
    std::string error;
    const std::optional<int> counter =
        Converters(o).UpdateForeignKanjiDic(o.language, (*texts)[0], better, error);
    if (!counter) {
        return Fail(error.empty() ? "cannot write kanjiMeaning_" + o.language + ".txt" : error);
    }
    fmt::print("UpdateForeignKanjiDic counter={}\n", *counter);
    return 0;
}

int PartialTranslation(const Options& o) {
    const std::optional<std::vector<std::string>> texts = ReadInputs({o.english, o.foreign});
    return texts ? Outcome(
                       [&](std::string& error) {
                           return Converters(o).CreateWordDictionaryFromPartialTranslation(
                               (*texts)[0], (*texts)[1], o.language, error);
                       },
                       "cannot write the word file")
                 : 1;
}

int PrepareFL(const Options& o) {
    const std::optional<std::string> text = ReadInput(o.file);
    // PrepareFLFile returns a bare bool and has no way to leave a reason, so Result with a fixed
    // message serves here in place of Outcome.
    return text ? Result(Converters(o).PrepareFLFile(o.name, *text, o.keep, o.trans, o.backup),
                         "cannot write " + o.name + ".txt")
                : 1;
}

int PrepareTranslation(const Options& o) {
    const std::optional<std::string> words = ReadInput(o.words);
    return words ? Outcome(
                       [&](std::string& error) {
                           return Converters(o).PrepareForTranslation(*words, error);
                       },
                       "cannot write zorvane_translatestrings.txt")
                 : 1;
}

int LineNumbers(const Options& o) {
    const std::optional<std::string> text = ReadInput(o.file);
    return text ? Result(Converters(o).AddLineNumbers(*text, o.name),
                         "cannot write " + o.name + ".txt")
                : 1;
}

int GoodLiterals(const Options& o) {
    // The full file has to come first, since the indexes below follow this order and the converter
    // looks up the good lines in its first text.
    const std::optional<std::vector<std::string>> texts = ReadInputs({o.full, o.good});
    return texts ? Outcome(
                       [&](std::string& error) {
                           return Converters(o).GenerateGoodLiteralsConversionList(
                               (*texts)[0], (*texts)[1], error);
                       },
                       "cannot write GoodLiteralsConversionList.txt")
                 : 1;
}

int FirstAppearance(const Options& o) {
    // The model is held until the result is in, though CreateFirstNSAppearanceList takes no
    // argument from it.
    const auto model = LoadModel(o.tables, false);
    return model ? Result(Converters(o).CreateFirstNSAppearanceList(),
                          "cannot write FirstNSAppearance.txt")
                 : 1;
}

int KanjiByAppearance(const Options& o) {
    // Equal flags mean that none or both were given, and either case is refused before the model
    // is loaded. With --deal alone, prime is false and deal is true, so the check passes and false
    // goes on as isPrime.
    if (o.prime == o.deal) {
        return Fail("give --prime or --deal");
    }
    const auto model = LoadModel(o.tables, false);
    return model ? Result(Converters(o).GenerateKanjiByAppearance(o.prime),
                          "cannot write the frequency file")
                 : 1;
}

}  // namespace

// The test console's converters of word and kanji data.
void RegisterConverterCommands(CLI::App& app, CommandLine& line) {
    const auto o = std::make_shared<Options>();
    // Takes a plain function pointer, so one lambda can serve each action. The callback has its
    // own copies of o and action and outlives run; line is held by reference and must still exist
    // when parsing runs the callback.
    const auto run = [o, &line](CLI::App* command, int (*action)(const Options&)) {
        AddOut(command, o->out);
        command->callback([o, &line, action] { line.exitCode = action(*o); });
    };

    CLI::App* jmdict = app.add_subcommand(
        "jmdict", "jmdict_<lang>.txt: each kanji form of a JMdict extract and its glosses");
    AddInput(jmdict, "--xml", o->xml, "the JMdict extract")->required();
    jmdict->add_option("--lang", o->language, "the glosses' xml:lang (rus, ger, fre ...)")
        ->required();
    run(jmdict, Jmdict);

    CLI::App* kanjiDic = app.add_subcommand(
        "foreign-kanji-dic", "kanjiMeaning_<lang>.txt with the better meanings of kanji");
    kanjiDic->add_option("--lang", o->language, "the language's code")->required();
    AddInput(kanjiDic, "--auto", o->automatic, "the translated kanji meaning file")->required();
    AddInput(kanjiDic, "--better", o->better, "literal TAB better meanings lines")->required();
    AddTables(kanjiDic, o->tables);
    run(kanjiDic, ForeignKanjiDic);

    CLI::App* partial = app.add_subcommand("partial-translation",
                                           "edict2WordDic_<lang>.txt from a partial translation");
    AddInput(partial, "--en", o->english, "the English word file")->required();
    AddInput(partial, "--xx", o->foreign, "literal TAB translations lines")->required();
    partial->add_option("--lang", o->language, "the language's code")->required();
    run(partial, PartialTranslation);

    CLI::App* prepare = app.add_subcommand(
        "prepare-fl", "<name>.txt: kept columns and the translation (or its backup) of a table");
    AddInput(prepare, "--file", o->file, "the table, header row first")->required();
    prepare->add_option("--name", o->name, "the output file's name without .txt")->required();
    // The comma delimiter lets --keep 0,2 name the two columns 0 and 2. Values given here replace
    // the default 0,1 and are not added to it.
    prepare->add_option("--keep", o->keep, "columns kept")->delimiter(',')->capture_default_str();
    prepare->add_option("--trans", o->trans, "the translation's column")->capture_default_str();
    prepare->add_option("--backup", o->backup, "the column used where it is blank")
        ->capture_default_str();
    run(prepare, PrepareFL);

    CLI::App* chunks = app.add_subcommand(
        "prepare-translation",
        "zorvane_translatestrings.txt: the definitions in numbered chunks for a translator");
    AddInput(chunks, "--words", o->words, "the English word file")->required();
    run(chunks, PrepareTranslation);

    CLI::App* numbers =
        app.add_subcommand("line-numbers", "<name>.txt: every line behind its number");
    AddInput(numbers, "--file", o->file, "the table")->required();
    numbers->add_option("--name", o->name, "the output file's name without .txt")->required();
    run(numbers, LineNumbers);

    CLI::App* good =
        app.add_subcommand("good-literals",
                           "GoodLiteralsConversionList.txt: each common line's line in the full "
                           "word file");
    AddInput(good, "--full", o->full, "the standard word file")->required();
    AddInput(good, "--good", o->good, "the common word file")->required();
    run(good, GoodLiterals);

    CLI::App* first =
        app.add_subcommand("first-ns-appearance",
                           "FirstNSAppearance.txt: the first kanji holding each component (a "
                           "report; the game's table comes from the generator)");
    AddTables(first, o->tables);
    run(first, FirstAppearance);

    CLI::App* byAppearance = app.add_subcommand(
        "kanji-by-appearance", "prime_freq.txt or deal_freq.txt: how often each part occurs");
    // The parser accepts none, one or both of these flags; KanjiByAppearance is what insists on
    // exactly one.
    byAppearance->add_flag("--prime", o->prime, "prime parts");
    byAppearance->add_flag("--deal", o->deal, "immediate parts");
    AddTables(byAppearance, o->tables);
    run(byAppearance, KanjiByAppearance);
}

}  // namespace zorvane::devtools

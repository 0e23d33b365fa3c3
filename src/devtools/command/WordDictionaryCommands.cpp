/*
 * The word dictionary tools run as a set of small actions over text files. An action reads its
 * inputs one after another, and a failed read skips the later ones and ends with exit code 1. The
 * parsing and comparing is done by EdictParser, DicChecker, ForeignLanguageDic and WordDicWriter,
 * which either write a named file into the output folder or return text that is printed. The steps
 * of the EDICT clean-up feed each other: bad-parts produces the two lists that remove-bad-literals
 * and fix-bad-readings take. Actions that need the game's tables load the model first.
 */
#include "engine/core/Utf.h"
#include "src/devtools/DataModel.h"
#include "src/devtools/DataText.h"
#include "src/devtools/DicChecker.h"
#include "src/devtools/EdictParser.h"
#include "src/devtools/ForeignLanguageDic.h"
#include "src/devtools/FreeDict.h"
#include "src/devtools/WordDicWriter.h"
#include "src/devtools/command/CommandSupport.h"
#include "src/language/KanjiControl.h"

#include <fmt/format.h>

namespace zorvane::devtools {

namespace {

struct Options {
    std::filesystem::path table, edict, words, badLiterals, badReadings, common, raw, culled,
        missing, former, dict, freedict, tables, out;
    std::string language, name;
    bool good = false;
};

// Only the first unit of the literal is looked up, so longer text is judged by its beginning. A
// literal that is not in the table gives 0. The table is static state of KanjiControl; among the
// edict actions here, WordsContaining is the one that loads the model before its parser can ask.
int KanjiIndexOf(std::string_view literal) {
    const int* index = KanjiControl::reverseLitDic.Find(engine::Utf::FirstUnit(literal));
    return index ? *index : 0;
}

int BadParts(const Options& o) {
    // The same test of o.edict chooses the reader here and the conversion below, and the two must
    // agree: a ready table is passed on as it is, while raw EDICT text is first reduced to
    // headword and reading columns.
    const std::optional<std::string> input =
        o.edict.empty() ? ReadInput(o.table) : ReadJapaneseInput(o.edict);
    if (!input) {
        return 1;
    }
    const EdictParser parser(KanjiIndexOf, DataToolOutput(o.out));
    const std::optional<EdictParser::BadParts> parts = parser.FindPartsToRemove(
        o.edict.empty() ? *input : EdictParser::HeadwordAndReadingTable(*input));
    if (!parts) {
        return Fail("cannot write BadLiterals.txt and BadReadings.txt");
    }
    // The counts are numbers of line breaks, so they equal the entries as long as each one ends
    // its line.
    fmt::print(stderr, "zorvane-devtools: {} bad literals, {} bad readings\n",
               std::count(parts->literals.begin(), parts->literals.end(), '\n'),
               std::count(parts->readings.begin(), parts->readings.end(), '\n'));
    return 0;
}

int RemoveBadLiterals(const Options& o) {
    const std::optional<std::string> words = ReadInput(o.words);
    // The second file is read only if the first was, so checking bad alone also proves that words
    // holds a value.
    const std::optional<std::string> bad = words ? ReadInput(o.badLiterals) : std::nullopt;
    if (!bad) {
        return 1;
    }
    // BadLiterals.txt keeps each alternative's marks; the literals are compared without them.
    std::string noparens;
    // The list is rebuilt in memory with a line break after each literal, and BadLiterals.txt
    // itself is not changed.
    for (const std::string& literal : DataText::Split(*bad, "\n")) {
        noparens += EdictParser::StripOutParentheticals(literal) + "\n";
    }
    return Result(EdictParser(KanjiIndexOf, DataToolOutput(o.out))
                      .RemoveBadLiterals(*words, noparens)
                      .has_value(),
                  "cannot write edict2WordDic_goodLiterals.txt");
}

// Unlike the literals above, the bad readings are passed on just as the file has them, marks
// included.
int FixBadReadings(const Options& o) {
    const std::optional<std::string> words = ReadInput(o.words);
    const std::optional<std::string> bad = words ? ReadInput(o.badReadings) : std::nullopt;
    return bad ? Result(EdictParser(KanjiIndexOf, DataToolOutput(o.out))
                            .FixBadReadings(*words, *bad)
                            .has_value(),
                        "cannot write edict2WordDic_goodLiteralsAndReadings.txt")
               : 1;
}

int WordsContaining(const Options& o) {
    const std::optional<std::string> words = ReadInput(o.words);
    // The model is not handed to the parser; it is held in a local so that it stays loaded until
    // the table has been written.
    const auto model = words ? LoadModel(o.tables, false) : nullptr;
    return model ? Result(EdictParser(KanjiIndexOf, DataToolOutput(o.out))
                              .MakeWordsContainingHI(*words)
                              .has_value(),
                          "cannot write HI-AllWordsContainingHI_goodLiteralsAndReadings.txt")
                 : 1;
}

int Missing(const Options& o) {
    const std::optional<std::string> input =
        o.edict.empty() ? ReadInput(o.common) : ReadJapaneseInput(o.edict);
    // The model is loaded only once the input has been read. GetMissing does not receive it, but
    // it stays alive in this local while the words are checked.
    const auto model = input ? LoadModel(o.tables, true) : nullptr;
    if (!model) {
        return 1;
    }
    // A --common file already is the word list, while raw EDICT must first be reduced to its
    // common words. The choice follows the same test as the read above.
    const std::string missing =
        DicChecker::GetMissing(o.edict.empty() ? *input : DicChecker::CommonWordsOf(*input));
    // The words go to stdout and the count to stderr, so redirected output holds nothing but the
    // list.
    fmt::print("{}", missing);
    fmt::print(stderr, "zorvane-devtools: {} common words missing\n",
               std::count(missing.begin(), missing.end(), '\n'));
    return 0;
}

int Comparison(const Options& o) {
    // The raw lines go through the Japanese reader, while the culled lines are word-file text and
    // are read as they are.
    const std::optional<std::string> raw = ReadJapaneseInput(o.raw);
    const std::optional<std::string> culled = raw ? ReadInput(o.culled) : std::nullopt;
    return culled ? Result(DicChecker(DataToolOutput(o.out))
                               .WriteComparisonForMissing(*raw, *culled)
                               .has_value(),
                           "cannot write missingLines_RAW_comparison.txt")
                  : 1;
}

int RawLines(const Options& o) {
    const std::optional<std::string> raw = ReadJapaneseInput(o.edict);
    const std::optional<std::string> missing = raw ? ReadInput(o.missing) : std::nullopt;
    if (!missing) {
        return 1;
    }
    // The missing words are the first argument although they were read second; both are strings,
    // so a swap would compile.
    fmt::print("{}", DicChecker::CreateRawMissingEntries(*missing, *raw));
    return 0;
}

int Entries(const Options& o) {
    const std::optional<std::string> former = ReadInput(o.former);
    const std::optional<std::string> missing = former ? ReadInput(o.missing) : std::nullopt;
    if (!missing) {
        return 1;
    }
    // The argument order is the reverse of the reading order here too: the missing words, then the
    // earlier dictionary.
    fmt::print("{}", DicChecker::CreateMissingEntries(*missing, *former));
    return 0;
}

// Both source forms end up as EDICT-form text in dict, so one merge call serves them. Whatever
// fails on the way leaves dict empty, and then the word file is not read and the result is 1.
// --freedict decides the branch whenever it is given.
int ForeignDic(const Options& o) {
    std::optional<std::string> dict;
    if (!o.freedict.empty()) {
        // The endings are appended to the path, not exchanged for an existing extension, so
        // "dicts/a.b" leads to "dicts/a.b.index" and "dicts/a.b.dict.dz". Both files are needed.
        const std::optional<std::string> index = ReadInput(o.freedict.string() + ".index");
        const std::optional<std::string> data =
            index ? ReadInput(o.freedict.string() + ".dict.dz") : std::nullopt;
        if (data) {
            // The makers' French source ended every line with an entry number, which the
            // merge drops.
            dict = FreeDict::ToEdict(*index, *data, o.language == "fr");
        }
    } else {
        dict = ReadJapaneseInput(o.dict);
    }
    const std::optional<std::string> words = dict ? ReadInput(o.words) : std::nullopt;
    return words ? Result(ForeignLanguageDic(DataToolOutput(o.out))
                              .ConvertForeignLanguageDic(*dict, *words, o.language, o.good)
                              .has_value(),
                          "cannot write the merged word file")
                 : 1;
}

int WordDicToFile(const Options& o) {
    const std::optional<std::string> words = ReadInput(o.words);
    // The word text is first turned into a dictionary by DicOf. The name serves as the output
    // file's name and appears in the error message.
    return words ? Result(WordDicWriter(DataToolOutput(o.out))
                              .WordDicToFile(o.name, WordDicWriter::DicOf(*words)),
                          "cannot write " + o.name)
                 : 1;
}

}  // namespace

// The word dictionary tools: the EDICT2 clean-ups and the all-words table, the checks for
// missing words, the foreign-definition merge and the dictionary as source text.
void RegisterWordDictionaryCommands(CLI::App& app, CommandLine& line) {
    const auto o = std::make_shared<Options>();
    // Actions share one signature, so a plain function pointer is enough to attach them. The
    // callback copies the pointer and the shared options, which keeps both valid after
    // registration; line is held by reference and must outlive the parse.
    const auto run = [o, &line](CLI::App* command, int (*action)(const Options&)) {
        command->callback([o, &line, action] { line.exitCode = action(*o); });
    };

    CLI::App* edict = app.add_subcommand("edict", "EDICT2 clean-ups and the all-words table");
    edict->require_subcommand(1);
    CLI::App* badParts = edict->add_subcommand(
        "bad-parts", "BadLiterals.txt and BadReadings.txt: the alternatives not marked (P)");
    // The option is kept in a variable because --edict below names it in excludes, which makes the
    // parser refuse the two together. BadParts can then choose by testing o.edict alone.
    CLI::Option* table =
        AddInput(badParts, "--table", o->table, "table of headword field TAB reading field");
    AddInput(badParts, "--edict", o->edict, "raw EDICT or EDICT2 lines (EUC-JP or UTF-8)")
        ->excludes(table);
    AddOut(badParts, o->out);
    run(badParts, BadParts);
    CLI::App* removeLiterals = edict->add_subcommand(
        "remove-bad-literals", "edict2WordDic_goodLiterals.txt: the word file without them");
    AddInput(removeLiterals, "--words", o->words, "the word file")->required();
    AddInput(removeLiterals, "--bad-literals", o->badLiterals, "BadLiterals.txt")->required();
    AddOut(removeLiterals, o->out);
    run(removeLiterals, RemoveBadLiterals);
    CLI::App* fixReadings = edict->add_subcommand(
        "fix-bad-readings",
        "edict2WordDic_goodLiteralsAndReadings.txt: the word file without those readings");
    AddInput(fixReadings, "--words", o->words, "the word file")->required();
    AddInput(fixReadings, "--bad-readings", o->badReadings, "BadReadings.txt")->required();
    AddOut(fixReadings, o->out);
    run(fixReadings, FixBadReadings);
    CLI::App* containing = edict->add_subcommand(
        "words-containing", "HI-AllWordsContainingHI_goodLiteralsAndReadings.txt");
    // This command needs the tables option besides its word file, because its action loads the
    // model.
    AddInput(containing, "--words", o->words, "the word file")->required();
    AddTables(containing, o->tables);
    AddOut(containing, o->out);
    run(containing, WordsContaining);

    CLI::App* check = app.add_subcommand("dic-check", "common words missing from the dictionary");
    check->require_subcommand(1);
    CLI::App* missing =
        check->add_subcommand("missing", "the missing common words, one a line, on stdout");
    // --common and --edict exclude each other in the same way, so Missing has one source of common
    // words.
    CLI::Option* common = AddInput(missing, "--common", o->common, "the common words, one a line");
    AddInput(missing, "--edict", o->edict, "raw EDICT: its (P) headwords are the common words")
        ->excludes(common);
    AddTables(missing, o->tables);
    run(missing, Missing);
    CLI::App* comparison = check->add_subcommand(
        "comparison", "missingLines_RAW_comparison.txt: raw lines of the missing definitions");
    AddInput(comparison, "--raw", o->raw, "raw EDICT lines")->required();
    AddInput(comparison, "--culled", o->culled, "word-file lines of missing words")->required();
    AddOut(comparison, o->out);
    run(comparison, Comparison);
    CLI::App* rawLines =
        check->add_subcommand("raw-lines", "the raw EDICT lines of the missing words, on stdout");
    AddInput(rawLines, "--edict", o->edict, "raw EDICT lines")->required();
    AddInput(rawLines, "--missing", o->missing, "the missing words, one a line")->required();
    run(rawLines, RawLines);
    CLI::App* entries = check->add_subcommand(
        "entries", "the earlier dictionary's lines of the missing words, on stdout");
    AddInput(entries, "--former", o->former, "a word file of an earlier dictionary")->required();
    AddInput(entries, "--missing", o->missing, "the missing words, one a line")->required();
    run(entries, Entries);

    CLI::App* foreign = app.add_subcommand(
        "foreign-dic", "<lang>dict2WordDict.txt: foreign definitions merged into a word file");
    // --dict is declared first so that --freedict can exclude it; ForeignDic would otherwise pass
    // over --dict without a word when both are given.
    CLI::Option* dict = AddInput(foreign, "--dict", o->dict, "an EDICT-form foreign dictionary");
    foreign
        ->add_option("--freedict", o->freedict,
                     "a FreeDict dictionary in dictd form: the path before .index and .dict.dz")
        ->excludes(dict);
    AddInput(foreign, "--words", o->words, "the word file")->required();
    // The code is not checked against a list here. ForeignDic compares it with "fr" and passes it
    // on to the merge.
    foreign->add_option("--lang", o->language, "the language's code")->required();
    foreign->add_flag("--good", o->good, "the word file is the cleaned one");
    AddOut(foreign, o->out);
    run(foreign, ForeignDic);

    CLI::App* source = app.add_subcommand(
        "word-dic-to-file", "a word file as source text of initialised tables, 52 a block");
    AddInput(source, "--words", o->words, "the word file")->required();
    source->add_option("--name", o->name, "the output file's name")->required();
    AddOut(source, o->out);
    run(source, WordDicToFile);
}

}  // namespace zorvane::devtools

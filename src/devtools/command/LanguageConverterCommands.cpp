/*
 * Runs the converters of other languages' dictionaries as subcommands of convert. A handler reads
 * its input texts before it converts them, returns 1 if a read fails, and then calls one
 * LanguageConverters method. The methods that write files get the output folder through
 * Converters, and Outcome or Result mostly turns their answer into an exit code, with a message
 * for a failed write. The Spanish table is the exception: it is printed to standard output.
 */
#include "src/devtools/LanguageConverters.h"
#include "src/devtools/command/CommandSupport.h"

#include <fmt/format.h>

namespace zorvane::devtools {

namespace {

struct Options {
    std::filesystem::path words, translations, pairs, file, trans, tsv, raw, indexed, meanings,
        negMeanings, out;
    std::vector<std::filesystem::path> json;
    std::string language;
    // --cjk fills cjk, a language code, for cjkx but cjkCol, a column, for cjkx-table.
    int lit = 0, es = 1, cjk = 1, cjkCol = 0, xCol = 1;
};

// Makes a new converter for each call, bound to the --out folder, so no handler depends on an
// object another one used.
LanguageConverters Converters(const Options& o) {
    return LanguageConverters(DataToolOutput(o.out));
}

int Arabic(const Options& o) {
    // The texts are used by position: [0] is the words and [1] the translations, so this list and
    // the call below must change together.
    const auto texts = ReadInputs({o.words, o.translations});
    return texts ? Outcome(
                       [&](std::string& error) {
                           return Converters(o).ParseArabicDictionary((*texts)[0], (*texts)[1],
                                                                      error);
                       },
                       "cannot write arja_kd.txt")
                 : 1;
}

int ArabicEdict(const Options& o) {
    const auto texts = ReadInputs({o.pairs, o.words});
    std::string error;
    const std::optional<int> counter =
        texts ? Converters(o).CreateArabicEdict((*texts)[0], (*texts)[1], error) : std::nullopt;
    // Three failures share the missing counter: unread inputs give a bare 1, a filled error is
    // shown as it is, and an empty error is reported as a failed write. A counter of 0 is a value
    // and counts as success.
    if (!counter) {
        return texts ? Fail(error.empty() ? "cannot write edict2WordDic_ar.txt" : error) : 1;
    }
    fmt::print("AR Counter={}\n", *counter);
    return 0;
}

int Seiwa(const Options& o) {
    const std::optional<std::string> text = ReadInput(o.file);
    if (!text) {
        return 1;
    }
    const LanguageConverters::Map map = LanguageConverters::ConvertSeiwa(*text, o.lit, o.es);
    for (const auto& [literal, spanish] : map) {
        fmt::print("{}\t{}\n", literal, spanish);
    }
    // Goes to standard error so that redirected standard output holds only the table lines.
    fmt::print(stderr, "zorvane-devtools: jpes count={}\n", map.Count());
    return 0;
}

int Cjkx(const Options& o) {
    // Translations first, then words: both are plain texts, so a swap would compile and hand each
    // to the converter as the other.
    const auto texts = ReadInputs({o.trans, o.words});
    return texts ? Outcome(
                       [&](std::string& error) {
                           // Outcome gets a yes or no here, so the returned value is dropped and
                           // only its presence counts.
                           return Converters(o)
                               .ConvertCJKX((*texts)[0], (*texts)[1], o.language, o.cjk, error)
                               .has_value();
                       },
                       "cannot write ja" + o.language + "dic.txt")
                 : 1;
}

int CjkxTable(const Options& o) {
    const std::optional<std::string> tsv = ReadInput(o.tsv);
    return tsv ? Outcome(
                     [&](std::string& error) {
                         return Converters(o).ConvertCJKX_table(*tsv, o.language, o.cjkCol, o.xCol,
                                                                error);
                     },
                     "cannot write ja" + o.language + "dic.txt")
               : 1;
}

int CjkxJson(const Options& o) {
    // Takes as many files as were listed; their texts go to the converter together, in a single
    // call.
    const auto files = ReadInputs(o.json);
    return files ? Outcome(
                       [&](std::string& error) {
                           return Converters(o).ConvertCJKX_json(*files, o.language, error);
                       },
                       "cannot write ja" + o.language + "dic.txt")
                 : 1;
}

// Picks one of three outputs from the options given: --raw decides first, --indexed with
// --meanings gives the relevant list, and adding --neg-meanings gives the found and missing lists.
int Syllables(const Options& o) {
    if (!o.raw.empty()) {
        const std::optional<std::string> raw = ReadInput(o.raw);
        return raw ? Result(Converters(o).CreateSyllableList(*raw),
                            "cannot write indexedSyllables.txt")
                   : 1;
    }
    // The command line does not require these two options, because --raw works without them, so
    // the pair is read here whatever was given.
    const auto texts = ReadInputs({o.indexed, o.meanings});
    if (!texts) {
        return 1;
    }
    if (o.negMeanings.empty()) {
        return Result(Converters(o).CreateRelevantSyllableList((*texts)[0], (*texts)[1]),
                      "cannot write RelevantIndexedSyllables.txt");
    }
    const std::optional<std::string> negative = ReadInput(o.negMeanings);
    // One result covers both files, so the message names the two.
    return negative ? Result(Converters(o).CreateMissingSyllableList((*texts)[0], (*texts)[1],
                                                                     *negative),
                             "cannot write FoundSyllables.txt and MissingSyllables.txt")
                    : 1;
}

}  // namespace

// The test console's converters of other languages' dictionaries. No such dictionary is on
// this machine: they run on files in the forms they read.
void RegisterLanguageConverterCommands(CLI::App& app, CommandLine& line) {
    const auto o = std::make_shared<Options>();
    CLI::App* convert = app.add_subcommand("convert", "other languages' dictionaries");
    convert->require_subcommand(1);
    // Adds --out and the callback to a subcommand; action and the shared pointer are copied into
    // the callback, while line stays a reference.
    const auto run = [o, &line](CLI::App* command, int (*action)(const Options&)) {
        AddOut(command, o->out);
        command->callback([o, &line, action] { line.exitCode = action(*o); });
    };

    CLI::App* arabic =
        convert->add_subcommand("arabic", "arja_kd.txt: each Japanese word and its Arabic words");
    AddInput(arabic, "--words", o->words, "id TAB word TAB flag (0 Arabic) lines")->required();
    AddInput(arabic, "--translations", o->translations, "x TAB Japanese id TAB Arabic id lines")
        ->required();
    run(arabic, Arabic);

    CLI::App* arabicEdict = convert->add_subcommand(
        "arabic-edict", "edict2WordDic_ar.txt: the word file with Arabic definitions");
    AddInput(arabicEdict, "--pairs", o->pairs, "Japanese TAB Arabic lines")->required();
    AddInput(arabicEdict, "--words", o->words, "the English word file")->required();
    run(arabicEdict, ArabicEdict);

    CLI::App* seiwa = convert->add_subcommand(
        "seiwa", "literal TAB Spanish of a Japanese-Spanish table, on stdout");
    AddInput(seiwa, "--file", o->file, "the table, header row first")->required();
    seiwa->add_option("--lit", o->lit, "the literal's column")->capture_default_str();
    seiwa->add_option("--es", o->es, "the Spanish column")->capture_default_str();
    run(seiwa, Seiwa);

    CLI::App* cjkx =
        convert->add_subcommand("cjkx", "ja<lang>dic.txt from a CJK word and translation list");
    AddInput(cjkx, "--trans", o->trans, "the translation list, header row first")->required();
    AddInput(cjkx, "--words", o->words, "the word list, header row first")->required();
    cjkx->add_option("--lang", o->language, "the other language's code")->required();
    cjkx->add_option("--cjk", o->cjk, "the language code of the CJK side")->required();
    run(cjkx, Cjkx);

    CLI::App* cjkxTable =
        convert->add_subcommand("cjkx-table", "ja<lang>dic.txt from two columns of a TSV table");
    AddInput(cjkxTable, "--tsv", o->tsv, "the table")->required();
    cjkxTable->add_option("--lang", o->language, "the other language's code")->required();
    cjkxTable->add_option("--cjk", o->cjkCol, "the CJK column")->capture_default_str();
    cjkxTable->add_option("--x", o->xCol, "the other language's column")->capture_default_str();
    run(cjkxTable, CjkxTable);

    CLI::App* cjkxJson =
        convert->add_subcommand("cjkx-json", "ja<lang>dic.txt from JSON dictionary exports");
    cjkxJson->add_option("files", o->json, "the JSON files")->required()->check(CLI::ExistingFile);
    cjkxJson->add_option("--lang", o->language, "the other language's code")->required();
    run(cjkxJson, CjkxJson);

    CLI::App* syllables = convert->add_subcommand(
        "syllables",
        "indexedSyllables.txt (--raw), RelevantIndexedSyllables.txt (--indexed "
        "--meanings), Found/MissingSyllables.txt (also --neg-meanings)");
    CLI::Option* raw = AddInput(syllables, "--raw", o->raw, "one word a line, syllables by ;");
    // --raw is declared first because excludes needs its pointer. Giving both options is then a
    // parse error, so the raw branch of Syllables cannot silently ignore an --indexed file.
    AddInput(syllables, "--indexed", o->indexed, "word TAB syllabified lines")->excludes(raw);
    AddInput(syllables, "--meanings", o->meanings, "the kanji meaning file");
    AddInput(syllables, "--neg-meanings", o->negMeanings, "the component meaning file");
    run(syllables, Syllables);
}

}  // namespace zorvane::devtools

/*
 * Offers three actions as subcommands: timing word queries, turning an encrypted save into
 * readable files and patching better definitions into a translated word file. Registration binds
 * the command-line options to one shared Options object; after parsing, the chosen callback runs
 * its action and stores the result in line.exitCode. Decrypting and patching read their inputs
 * first and then hand the text to Test, JSONTest or WordKanjiConverters along with the output
 * folder.
 */
#include "engine/store/PrefsFile.h"
#include "engine/store/Settings.h"
#include "src/devtools/DataModel.h"
#include "src/devtools/DataText.h"
#include "src/devtools/JSONTest.h"
#include "src/devtools/Test.h"
#include "src/devtools/WordKanjiConverters.h"
#include "src/devtools/command/CommandSupport.h"

#include <fmt/format.h>

namespace zorvane::devtools {

namespace {

struct Options {
    std::filesystem::path home, text, automatic, better, tables, out;
    std::string key = "gameData", name = "json_test", language, by = "line";
    int highestIndex = 124;
};

int WordTimings(const Options& o) {
    // The model is held in a local until the timings are printed, though nothing passes it on to
    // Test::WordTimings. The flag is true because word queries need the dictionary as well as the
    // kanji tables.
    const auto model = LoadModel(o.tables, true);
    if (!model) {
        return 1;
    }
    Print(Test::WordTimings(o.highestIndex));
    return 0;
}

// The string a game's preferences keep under the key. The store is opened as the game opens
// it, so that what a killed game left in its write-ahead log is read too; nothing is written.
std::optional<std::string> StoredString(const std::filesystem::path& home, const std::string& key) {
    const std::filesystem::path file = home / "data" / "prefs.sqlite";
    if (!std::filesystem::exists(file)) {
        Fail("no preferences in " + file.string());
        return std::nullopt;
    }
    const engine::PrefsFile::Opened opened = engine::PrefsFile::Open(file);
    if (opened.status != engine::PrefsFile::Status::Ok) {
        Fail("cannot read the preferences " + file.string() + ": " + opened.reason);
        return std::nullopt;
    }
    const auto found = opened.values.find(key);
    // A value of another type is refused like a missing key, because std::get would throw on a
    // variant that holds no string.
    if (found == opened.values.end() || !std::holds_alternative<std::string>(found->second)) {
        Fail("the preferences hold no text under " + key);
        return std::nullopt;
    }
    return std::get<std::string>(found->second);
}

int DecryptSave(const Options& o) {
    const std::string password = engine::Settings::Get("store.password");
    // With --text the payload comes from that file, and key and name play no part. Without it the
    // text comes from the preferences under --home.
    if (!o.text.empty()) {
        const std::optional<std::string> payload = ReadInput(o.text);
        return payload ? Outcome(
                             [&](std::string& error) {
                                 return Test(DataToolOutput(o.out))
                                     .DecryptServerData(*payload, password, error);
                             },
                             "cannot write serverdata.txt")
                       : 1;
    }
    const std::optional<std::string> stored = StoredString(o.home, o.key);
    return stored ? Outcome(
                        [&](std::string& error) {
                            const bool ok = JSONTest(DataToolOutput(o.out), password)
                                                .DecryptAndWriteToDisk(*stored, o.name, error);
                            // Puts the preference's key before a reason, so with key gameData a
                            // reason "is empty" would read "gameData is empty". An empty reason
                            // stays empty, which lets Outcome fall back to its own message.
                            error = error.empty() ? error : o.key + " " + error;
                            return ok;
                        },
                        "cannot write " + o.name + ".txt")
                  : 1;
}

// Better definitions by line number (a dictionary of six-field lines) or by literal
// ("literal<TAB>definition" lines).
int ForeignWordDic(const Options& o) {
    const std::optional<std::vector<std::string>> texts = ReadInputs({o.automatic, o.better});
    if (!texts) {
        return 1;
    }
    const WordKanjiConverters converters{DataToolOutput(o.out)};
    std::optional<int> counter;
    if (o.by == "line") {
        counter = converters.UpdateForeignWordDic(o.language, (*texts)[0],
                                                  Test::BetterDefinitionsByLine((*texts)[1]));
    } else {
        std::map<std::string, std::string> better;
        for (const std::string& line : DataText::Split((*texts)[1], "\n")) {
            const std::vector<std::string> fields = DataText::Split(line, "\t");
            // Lines with fewer than two fields, such as a blank last line, are skipped, and fields
            // after the second are dropped. emplace keeps the first entry, so given 水 TAB water
            // and later 水 TAB river, water stays.
            if (fields.size() >= 2) {
                better.emplace(fields[0], fields[1]);
            }
        }
        counter = converters.UpdateForeignWordDic(o.language, (*texts)[0], better);
    }
    // Tests whether there is a count, not its value: 0 replaced lines is a success that prints
    // counter=0.
    if (!counter) {
        return Fail("cannot write edict2WordDic_" + o.language + ".txt");
    }
    fmt::print("UpdateForeignWordDic counter={}\n", *counter);
    return 0;
}

}  // namespace

// The test console's actions that need no scene.
void RegisterConsoleCommands(CLI::App& app, CommandLine& line) {
    // The callbacks copy this shared_ptr and so keep the options alive after registration, whereas
    // line is held by reference and must outlive parsing.
    const auto o = std::make_shared<Options>();
    CLI::App* timings =
        app.add_subcommand("word-timings", "the four timed word queries for one kanji index");
    timings->add_option("--hi", o->highestIndex, "the highest kanji index of the words")
        ->capture_default_str();
    AddTables(timings, o->tables);
    timings->callback([o, &line] { line.exitCode = WordTimings(*o); });

    CLI::App* decrypt = app.add_subcommand(
        "decrypt-save",
        "a game's saved text as readable JSON: <name>.txt, or serverdata.txt and "
        "serverdata_gameData.txt of a cloud-save payload");
    CLI::Option* home = decrypt
                            ->add_option("--home", o->home,
                                         "the game's home folder (--home of "
                                         "the game)")
                            ->check(CLI::ExistingDirectory);
    decrypt->add_option("--key", o->key, "the preference: gameData (saved round) or data (store)")
        ->capture_default_str()
        ->needs(home);
    decrypt->add_option("--name", o->name, "the output file's name without .txt")
        ->capture_default_str();
    AddInput(decrypt, "--text", o->text, "a cloud-save payload as the server keeps it")
        ->excludes(home);
    AddOut(decrypt, o->out);
    decrypt->callback([o, &line] {
        // Neither option is required by the parser, since either will do, so the case of both
        // missing is caught here. Both together are already refused by excludes.
        line.exitCode =
            o->home.empty() && o->text.empty() ? Fail("give --home or --text") : DecryptSave(*o);
    });

    CLI::App* foreign =
        app.add_subcommand("foreign-word-dic",
                           "edict2WordDic_<lang>.txt: a translated word file with better "
                           "definitions in column 3");
    foreign->add_option("--lang", o->language, "the language's code")->required();
    AddInput(foreign, "--auto", o->automatic, "the machine-translated word file")->required();
    AddInput(foreign, "--better", o->better,
             "better definitions: six-field lines (--by line) or literal TAB definition")
        ->required();
    // IsMember limits the value to the two words, which is why ForeignWordDic can treat anything
    // but line as literal.
    foreign->add_option("--by", o->by, "how a better definition finds its line")
        ->check(CLI::IsMember({"line", "literal"}))
        ->capture_default_str();
    AddOut(foreign, o->out);
    foreign->callback([o, &line] { line.exitCode = ForeignWordDic(*o); });
}

}  // namespace zorvane::devtools

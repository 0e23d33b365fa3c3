/*
 * Runs the save-format and cipher experiments as subcommands. Registration declares the options,
 * CLI11 fills one shared Options object, and the callback of the chosen subcommand passes it to a
 * handler whose int result becomes line.exitCode. An input that ReadInput cannot deliver ends in 1
 * at once; other failures go through Fail with a reason. The cipher handlers take the password
 * from the settings, while the storage pair times the writing and reading of a dictionary file.
 */
#include "engine/store/Prefs.h"
#include "engine/store/Settings.h"
#include "src/devtools/DictionaryStorageExample.h"
#include "src/devtools/Example.h"
#include "src/devtools/JSONTest.h"
#include "src/devtools/LanguageScriptTest.h"
#include "src/devtools/command/CommandSupport.h"

#include <fmt/format.h>

namespace zorvane::devtools {

namespace {

struct Options {
    std::filesystem::path json, home, round, sample, file, out;
    std::string key = "gameData", name = "json_test", storageName = "writetest.dat";
    // Negative means no count was given and picks the two-entry sample map; 0 is a real count and
    // goes to TimingMap.
    int entries = -1;
};

std::string StorePassword() {
    return engine::Settings::Get("store.password");
}

int JsonExperiment(const Options& o) {
    const JSONTest test(DataToolOutput(o.out), StorePassword());
    // Without --sample the test enciphers its own built-in text, so this has no value only when a
    // given file could not be read.
    std::optional<std::string> sample =
        o.sample.empty() ? test.Encrypt(JSONTest::testToEncrypt).text : ReadInput(o.sample);
    if (!sample) {
        return 1;
    }
    Print(test.Experiment(*sample));
    return 0;
}

// The inverse of decrypt-save: the cipher text in <name>.txt, and stored under the key in a
// game's preferences when a home is given.
int EncryptSave(const Options& o) {
    const std::optional<std::string> json = ReadInput(o.json);
    if (!json) {
        return 1;
    }
    std::string error;
    const std::optional<std::string> cipher =
        JSONTest(DataToolOutput(o.out), StorePassword()).EncryptJSON(*json, error);
    if (!cipher) {
        return Fail(o.json.string() + " " + error);
    }
    // The file is written before the preferences are touched, so a failed write leaves the game
    // home as it was.
    if (!DataToolOutput(o.out).Write(o.name + ".txt", *cipher)) {
        return Fail("cannot write " + o.name + ".txt");
    }
    if (o.home.empty()) {
        return 0;
    }
    // Save comes before Close, and the value stored is the same cipher text that went to the file.
    engine::Prefs::Open(o.home / "data" / "prefs.sqlite");
    engine::Prefs::SetString(o.key, *cipher);
    engine::Prefs::Save();
    engine::Prefs::Close();
    return 0;
}

int CipherExample(const Options& o) {
    const std::string password = StorePassword();
    const std::optional<std::string> round =
        o.round.empty() ? std::optional<std::string>("{\"data\":{\"score\":0}}")
                        : ReadInput(o.round);
    if (!round) {
        return 1;
    }
    // The sample is enciphered the older way, so the AES attempt fails and DES reads it.
    const CipherResult sample = Example::Encrypt(*round, password);
    // The text is passed as an argument and not as the format, because fmt would try to parse any
    // braces in it.
    fmt::print("{}", Example::CipherComparison(sample.text, password, password, *round));
    return 0;
}

int StorageWrite(const Options& o) {
    const DictionaryStorageExample::Dictionary dictionary =
        o.entries < 0 ? DictionaryStorageExample::Dictionary{{"first", "one"}, {"second", "two"}}
                      : DictionaryStorageExample::TimingMap(o.entries);
    std::error_code error;
    std::filesystem::create_directories(o.out, error);
    // Checked before the name is joined to the folder: with operator/ an absolute right-hand path
    // would replace o.out altogether.
    if (!DataToolOutput::IsPlainName(o.storageName)) {
        return Fail(o.storageName + " is not a plain file name");
    }
    // Set from inside the timed lambda, since Time hands back only the ticks.
    bool written = false;
    const int64_t ticks = LanguageScriptTest::Time(
        [&] { written = DictionaryStorageExample::Write(dictionary, o.out / o.storageName); });
    if (!written) {
        return Fail("cannot write " + o.storageName);
    }
    // 2,500,000 ticks print as 0.25.
    fmt::print("save time: {}\n", static_cast<double>(ticks) / 1e7);
    return 0;
}

int StorageRead(const Options& o) {
    std::string error;
    std::optional<DictionaryStorageExample::Dictionary> dictionary;
    const int64_t ticks = LanguageScriptTest::Time(
        [&] { dictionary = DictionaryStorageExample::Read(o.file, error); });
    // No value means a failed read; a dictionary that was read but holds nothing still passes and
    // prints 0 entries.
    if (!dictionary) {
        return Fail(o.file.string() + ": " + error);
    }
    fmt::print("load time: {}\nentries: {}\n", static_cast<double>(ticks) / 1e7,
               dictionary->size());
    return 0;
}

}  // namespace

// The save and cipher experiments.
void RegisterExperimentCommands(CLI::App& app, CommandLine& line) {
    // Each callback copies this pointer, which keeps the options alive after this function
    // returns. line is captured by reference, so it must outlive the parse.
    const auto o = std::make_shared<Options>();
    CLI::App* json = app.add_subcommand(
        "json-test", "the JSON tree, binary, Base64 and cipher experiment's log, on stdout");
    AddInput(json, "--sample", o->sample,
             "a store-cipher text to decipher (default: one made here)");
    json->callback([o, &line] { line.exitCode = JsonExperiment(*o); });

    CLI::App* encrypt = app.add_subcommand(
        "encrypt-save", "<name>.txt: a JSON text enciphered as the saved round keeps it");
    AddInput(encrypt, "--json", o->json, "the JSON text")->required();
    encrypt->add_option("--name", o->name, "the output file's name without .txt")
        ->capture_default_str();
    CLI::Option* home =
        encrypt->add_option("--home", o->home, "also store it in this game home's preferences")
            ->check(CLI::ExistingDirectory);
    // --key is accepted only together with --home, so home has to be declared first to have its
    // pointer.
    encrypt->add_option("--key", o->key, "the preference it is stored under")
        ->capture_default_str()
        ->needs(home);
    AddOut(encrypt, o->out);
    encrypt->callback([o, &line] { line.exitCode = EncryptSave(*o); });

    CLI::App* example = app.add_subcommand(
        "cipher-example", "AES beside the DES fallback, and an AES round trip of a round's text");
    AddInput(example, "--round", o->round, "the saved round's JSON text to round-trip");
    example->callback([o, &line] { line.exitCode = CipherExample(*o); });

    CLI::App* storage =
        app.add_subcommand("dict-storage", "the binary string-dictionary file and its timing");
    storage->require_subcommand(1);
    CLI::App* write = storage->add_subcommand(
        "write", "writetest.dat: the two-entry map, or --entries N timing entries");
    write->add_option("--entries", o->entries, "entries i -> ii for i below N");
    write->add_option("--name", o->storageName, "the file's name")->capture_default_str();
    AddOut(write, o->out);
    write->callback([o, &line] { line.exitCode = StorageWrite(*o); });
    CLI::App* read = storage->add_subcommand("read", "reads a dictionary file, timed");
    AddInput(read, "--file", o->file, "the file")->required();
    read->callback([o, &line] { line.exitCode = StorageRead(*o); });
}

}  // namespace zorvane::devtools

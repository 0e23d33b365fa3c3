/*
 * The translate subcommands read their inputs whole, hand them to an AzureTranslate that writes
 * into the output folder, and turn its result into an exit code. Run and replay share one
 * function: it loads the reply cache, translates, and writes the cache back, with the proxy key
 * demanded only for a run. Split, fix and merge work on files alone, so they build the tool with
 * empty tags and an empty sender. Inputs are read before the tool is built, so an unreadable file
 * ends a command before it writes output.
 */
#include "engine/store/AtomicFile.h"
#include "engine/store/Settings.h"
#include "src/devtools/AzureTranslate.h"
#include "src/devtools/BlockingHttp.h"
#include "src/devtools/DataText.h"
#include "src/devtools/command/CommandSupport.h"

#include <fmt/format.h>

#include <algorithm>

namespace zorvane::devtools {

namespace {

struct Options {
    std::filesystem::path meanings, words, tags, cache, source, start, end, machine, current, out;
    std::string prefix, proxy, language;
    size_t limit = 5000;
    int first = 0;
    // 1 << 30 is 1073741824, so a run without --lines has in effect no line limit.
    int lines = 1 << 30;
    int startIndex = 8209;
    std::vector<int> split{8208, 15208};
};

// An omitted tag file gives an empty list, which is a valid result; nullopt means that a named
// file could not be read. Callers must keep the two apart. Of each line only the text before the
// first tab is kept, so "n", a tab and "noun" give "n".
std::optional<std::vector<std::string>> Tags(const std::filesystem::path& file) {
    if (file.empty()) {
        return std::vector<std::string>{};
    }
    const std::optional<std::string> text = ReadInput(file);
    if (!text) {
        return std::nullopt;
    }
    std::vector<std::string> tags;
    for (const std::string& line : DataText::Split(*text, "\n")) {
        tags.push_back(DataText::Split(line, "\t")[0]);
    }
    return tags;
}

// The length must be exactly 32 and A to F in capitals are refused, so an unset, empty key fails
// at the size test.
bool IsProxyKey(std::string_view key) {
    return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

int Split(const Options& o) {
    const std::optional<std::string> meanings = ReadInput(o.meanings);
    return meanings ? Result(AzureTranslate(DataToolOutput(o.out), {}, {})
                                 .SplitUpMeaningFile(*meanings, o.prefix, o.limit),
                             "cannot write the pieces")
                    : 1;
}

// A run or a replay: the cache is read first and kept after, so replies carry over runs.
int Translate(const Options& o, bool replay) {
    const std::optional<std::string> words = ReadInput(o.words);
    // A failed word file leaves tags empty too, so the single check below covers both inputs and
    // *words can be used after it.
    const std::optional<std::vector<std::string>> tags = words ? Tags(o.tags) : std::nullopt;
    if (!tags) {
        return 1;
    }
    const std::string key = engine::Settings::Get("translate.proxyKey");
    // A replay skips the check, so it works without the setting. The sender below is still built
    // then, with whatever key was read and with an empty proxy address, since replay has no
    // --proxy option.
    if (!replay && !IsProxyKey(key)) {
        return Fail("the setting translate.proxyKey is not 32 lower-case hexadecimal digits");
    }
    BlockingHttp http;
    AzureTranslate tool(DataToolOutput(o.out), *tags,
                        AzureTranslate::ProxySender(http, o.proxy, key));
    // A cache path that does not exist yet is accepted, so the first run can name the file it will
    // create. A file that exists but cannot be read or parsed stops the command here, before it
    // could be overwritten at the end.
    if (!o.cache.empty() && std::filesystem::exists(o.cache)) {
        const std::optional<std::string> cache = ReadInput(o.cache);
        if (!cache || !tool.LoadCache(*cache)) {
            return Fail(o.cache.string() + " is not a reply cache");
        }
    }
    bool ok = true;
    if (replay) {
        tool.startIndex = o.startIndex;
        ok = tool.TranslateAllStrings(*words);
    } else {
        // The progress object lives until the end of this block, so it spans the whole run and the
        // count printed after it. The address goes through LoggedUrl before it is shown.
        const Progress progress("translating through " + engine::HttpClient::LoggedUrl(o.proxy));
        ok = tool.Run(*words, o.first, o.lines);
        fmt::print(stderr, "zorvane-devtools: {} requests, {} languages\n", tool.requestsSent,
                   tool.outputText.Count());
    }
    // This return comes before the cache is written, so after a failure the cache file stays as it
    // was.
    if (!ok) {
        return Fail("cannot write the translated word files");
    }
    // A replay passes here as well and writes its cache back to the file it came from. Without a
    // cache path there is nothing to keep and the result is 0.
    return o.cache.empty() ? 0
                           : Result(engine::AtomicFile::Write(o.cache, tool.CacheText()),
                                    "cannot write " + o.cache.string());
}

int Fix(const Options& o) {
    // The texts come back in the order of the paths: 0 is the source, 1 the start piece and 2 the
    // end piece. FixAzure takes them in that order, and as all three are strings the compiler
    // would not notice a swap.
    const std::optional<std::vector<std::string>> texts = ReadInputs({o.source, o.start, o.end});
    if (!texts) {
        return 1;
    }
    // Exactly two numbers are needed because both are indexed below. Equal numbers pass, as only a
    // first number above the second is refused: 9000,8000 fails and 8208,8208 is accepted.
    if (o.split.size() != 2 || o.split[0] > o.split[1]) {
        return Fail("--split takes two ascending line numbers");
    }
    return Outcome(
        [&](std::string& error) {
            return AzureTranslate(DataToolOutput(o.out), {}, {})
                .FixAzure((*texts)[0], (*texts)[1], (*texts)[2], o.language, o.split[0], o.split[1],
                          error);
        },
        "cannot write the rebuilt file");
}

int Merge(const Options& o) {
    // Index 0 is the machine translation and index 1 the current file; UpdateBetterEntries relies
    // on that order.
    const std::optional<std::vector<std::string>> texts = ReadInputs({o.machine, o.current});
    if (!texts) {
        return 1;
    }
    return Outcome(
        [&](std::string& error) {
            return AzureTranslate(DataToolOutput(o.out), {}, {})
                .UpdateBetterEntries((*texts)[0], (*texts)[1], o.language, error);
        },
        "cannot write the merged file");
}

}  // namespace

// The translation tool: meaning files cut for a translator, word files translated through the
// translation proxy, and translated files repaired and merged.
void RegisterTranslateCommands(CLI::App& app, CommandLine& line) {
    const auto o = std::make_shared<Options>();
    CLI::App* translate = app.add_subcommand("translate", "machine translation of the data files");
    translate->require_subcommand(1);
    // One validator serves fix and merge, so a code outside AzureTranslate::langs is refused while
    // parsing, before any file is read.
    const auto languages = CLI::IsMember(AzureTranslate::langs);

    CLI::App* split = translate->add_subcommand(
        "split", "<prefix>_<n>.txt: the meanings cut into pieces for a translator");
    AddInput(split, "--meanings", o->meanings, "a kanji or component meaning file")->required();
    split->add_option("--prefix", o->prefix, "the pieces' file-name prefix")->required();
    split->add_option("--limit", o->limit, "characters a piece holds at most")
        ->capture_default_str();
    AddOut(split, o->out);
    split->callback([o, &line] { line.exitCode = Split(*o); });

    CLI::App* run = translate->add_subcommand(
        "run",
        "edict2WordDic_<code>.txt per language: the definitions translated by the proxy "
        "(key: setting translate.proxyKey)");
    AddInput(run, "--words", o->words, "the English word file")->required();
    run->add_option("--proxy", o->proxy, "the proxy script's address")->required();
    run->add_option("--first", o->first, "the first line translated")->capture_default_str();
    run->add_option("--lines", o->lines, "how many lines");
    AddInput(run, "--tags", o->tags, "the part-of-speech tags, one a line in column 0");
    // Run takes the cache as a plain, optional path because the file may not exist yet; replay
    // below declares it as a required input, since its replies come from there.
    run->add_option("--cache", o->cache, "reply cache read before and written after the run");
    AddOut(run, o->out);
    run->callback([o, &line] { line.exitCode = Translate(*o, false); });

    CLI::App* replay = translate->add_subcommand(
        "replay", "the lines from --start whose definition the cache holds, without requests");
    AddInput(replay, "--words", o->words, "the English word file")->required();
    AddInput(replay, "--cache", o->cache, "a reply cache of an earlier run")->required();
    replay->add_option("--start", o->startIndex, "the first line replayed")->capture_default_str();
    AddInput(replay, "--tags", o->tags, "the part-of-speech tags, one a line in column 0");
    AddOut(replay, o->out);
    replay->callback([o, &line] { line.exitCode = Translate(*o, true); });

    CLI::App* fix = translate->add_subcommand(
        "fix", "edict2WordDic-azure_<code>.txt: a translation delivered in two pieces, rebuilt");
    AddInput(fix, "--source", o->source, "the English word file")->required();
    AddInput(fix, "--start", o->start, "the start piece")->required();
    AddInput(fix, "--end", o->end, "the end piece, its last line all later lines run together")
        ->required();
    fix->add_option("--lang", o->language, "the language's code")->required()->check(languages);
    // The delimiter lets one argument carry both numbers, so 8208,15208 fills the vector with two
    // elements.
    fix->add_option("--split", o->split,
                    "first lines of the end piece and of the run-together text")
        ->delimiter(',')
        ->capture_default_str();
    AddOut(fix, o->out);
    fix->callback([o, &line] { line.exitCode = Fix(*o); });

    CLI::App* merge = translate->add_subcommand(
        "merge",
        "edict2WordDic-azure2_<code>.txt: the lines marked with the language kept, the "
        "others machine-translated");
    AddInput(merge, "--machine", o->machine, "the machine-translated word file")->required();
    AddInput(merge, "--current", o->current, "the current word file of the language")->required();
    merge->add_option("--lang", o->language, "the language's code (es files are marked [sp])")
        ->required()
        ->check(languages);
    AddOut(merge, o->out);
    merge->callback([o, &line] { line.exitCode = Merge(*o); });
}

}  // namespace zorvane::devtools

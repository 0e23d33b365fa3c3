/*
 * Runs checks and queries of the kanji model from the command line. Each handler loads the model
 * before it calls the LanguageScriptTest harness and returns 1 if there is no model; the harness
 * is not handed the model, so that order has to stay. Results go to standard output, and integrity
 * and blog write a file in the output folder. One helper ties each subcommand to its handler,
 * whose result becomes line.exitCode.
 */
#include "src/devtools/DataModel.h"
#include "src/devtools/LanguageScriptTest.h"
#include "src/devtools/command/CommandSupport.h"
#include "src/language/KanjiControl.h"
#include "src/language/MnemonicControl.h"

#include <fmt/format.h>

namespace zorvane::devtools {

namespace {

struct Options {
    std::filesystem::path probe, tables, out;
    std::string kanji;
    int page = 1, pageSize = 50, index = 1;
    bool verbose = false, shared = false;
};

int EmojiPages(const Options& o) {
    const auto model = LoadModel(o.tables, false);
    if (!model) {
        return 1;
    }
    LanguageScriptTest harness;
    harness.page_size = o.pageSize;
    std::string page;
    // Only the last page is kept: --page 3 calls ShowKanjiEmoji three times and the first two
    // texts are overwritten. A page below 1 makes no call and prints an empty string.
    for (int shown = 0; shown < o.page; ++shown) {
        page = harness.ShowKanjiEmoji();
    }
    fmt::print("{}", page);
    return 0;
}

std::string Literal(int index) {
    return Kanji(index).Literal();
}

int Integrity(const Options& o) {
    const auto model = LoadModel(o.tables, false);
    if (!model) {
        return 1;
    }
    // A static switch, so it has to be set before the check runs.
    LanguageScriptTest::IS_DEBUG = o.verbose;
    const LanguageScriptTest::Integrity integrity = LanguageScriptTest::TestIndexIntegrity();
    // Written before the result is judged, so the report exists even when the command ends in
    // failure below.
    if (!DataToolOutput(o.out).Write("indexIntegrity.txt", integrity.text)) {
        return Fail("cannot write indexIntegrity.txt");
    }
    // Without --shared the loop runs over an empty container of the same type; the total after it
    // is printed either way.
    for (const auto& [index, others] : o.shared ? integrity.shared : decltype(integrity.shared){}) {
        std::string also;
        for (const int other : others) {
            also += fmt::format(" {} {}", other, Literal(other));
        }
        fmt::print("{} {} is made by parts that also make{}\n", index, Literal(index), also);
    }
    fmt::print("{} kanji made by parts that also make other kanji\n", integrity.shared.size());
    // Shared parts are only counted; from here the exit code depends on this list alone.
    if (integrity.notMadeAgain.empty()) {
        return 0;
    }
    std::string kanji;
    for (const int index : integrity.notMadeAgain) {
        kanji += fmt::format(" {} {}", index, Literal(index));
    }
    return Fail("kanji their own parts do not make:" + kanji);
}

int Equations(const Options& o) {
    const auto model = LoadModel(o.tables, false);
    if (!model) {
        return 1;
    }
    if (!KanjiControl::IsValidIndex(o.index)) {
        return Fail(fmt::format("{} is not a kanji or component index", o.index));
    }
    fmt::print("{}", LanguageScriptTest::GetListOfEquations(o.index));
    return 0;
}

int Blog(const Options& o) {
    const auto model = LoadModel(o.tables, false);
    if (!model) {
        return 1;
    }
    // Init comes after the model is loaded and before the HTML is made.
    MnemonicControl::Init();
    return Result(
        DataToolOutput(o.out).Write(
            "blog.html", LanguageScriptTest::GetBlogHTML(KanjiControl::StandaloneKanjiIn(o.kanji))),
        "cannot write blog.html");
}

int Walkthrough(const Options& o) {
    // No --probe gives an empty text, which is valid; an unreadable file gives no value, and then
    // the model is not loaded either. A model therefore implies a probe, which is why *probe needs
    // no test of its own below.
    const std::optional<std::string> probe =
        o.probe.empty() ? std::optional<std::string>("") : ReadInput(o.probe);
    const auto model = probe ? LoadModel(o.tables, true) : nullptr;
    if (!model) {
        return 1;
    }
    MnemonicControl::Init();
    Print(LanguageScriptTest::BStart(LanguageScriptTest::ReadProbe(*probe)));
    return 0;
}

}  // namespace

// The language test harness over the built-in tables.
void RegisterHarnessCommands(CLI::App& app, CommandLine& line) {
    const auto o = std::make_shared<Options>();
    CLI::App* harness = app.add_subcommand("harness", "checks and queries of the kanji model");
    harness->require_subcommand(1);
    // Adds --tables and the callback to a subcommand. The action and the shared pointer are copied
    // into the callback, so both outlast this function; line is held by reference and must last
    // until parsing is done.
    const auto run = [o, &line](CLI::App* command, int (*action)(const Options&)) {
        AddTables(command, o->tables);
        command->callback([o, &line, action] { line.exitCode = action(*o); });
    };

    CLI::App* pages = harness->add_subcommand(
        "emoji-pages", "one page of the kanji with an emoji: index TAB emoji, on stdout");
    pages->add_option("--page", o->page, "the page, from 1")->capture_default_str();
    pages->add_option("--page-size", o->pageSize, "kanji a page")->capture_default_str();
    run(pages, EmojiPages);

    CLI::App* integrity = harness->add_subcommand(
        "integrity",
        "indexIntegrity.txt: the kanji each kanji's parts make; fails on a kanji its "
        "own parts do not make");
    integrity->add_flag("--verbose", o->verbose, "log the reverse prime table and every hand");
    integrity->add_flag("--shared", o->shared, "list the kanji whose parts make other kanji too");
    AddOut(integrity, o->out);
    run(integrity, Integrity);

    CLI::App* equations = harness->add_subcommand(
        "equations", "the equation of every kanji holding a kanji, on stdout");
    equations->add_option("--index", o->index, "the kanji or component")->required();
    run(equations, Equations);

    CLI::App* blog =
        harness->add_subcommand("blog", "blog.html: equations and stories of the kanji");
    blog->add_option("--kanji", o->kanji, "a text; its kanji in order")->required();
    AddOut(blog, o->out);
    run(blog, Blog);

    CLI::App* walkthrough =
        harness->add_subcommand("walkthrough", "the model's queries and their results, on stdout");
    AddInput(walkthrough, "--probe", o->probe, "inputs as key TAB value lines");
    run(walkthrough, Walkthrough);
}

}  // namespace zorvane::devtools

/*
 * Offers the pinyin, Hangul and text-sheet modules as subcommands. Every callback hands its work
 * to DormantCommandRun::Finish, which throws with the exit code, so nothing placed after that call
 * would run. The converters work as filters over standard input, line by line, while the sheet
 * search loads a whole CSV file and prints the matching rows. A body returns true for success;
 * false ends the program with 1.
 */
#include "src/devtools/command/LanguageCommands.h"

#include "src/devtools/command/DormantCommandRun.h"
#include "src/dormant/language/KoreanCharacter.h"
#include "src/dormant/language/LocalizationTable.h"
#include "src/dormant/language/PinyinFormatter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

namespace zorvane {

namespace {

struct Options {
    // The IsMember checks look only at values given on the command line, so each default must
    // itself be a valid choice.
    std::string tone = "mark";
    std::string v = "ü";
    std::string letterCase = "lower";
    std::string table;
    std::string column = "en";
    std::string text;
    bool all = false;
};

// Each line of standard input, converted, to standard output.
bool EachLine(const std::function<std::string(const std::string&)>& convert) {
    std::string line;
    // getline drops the line break and one is written back, so a last line without a break gains
    // one. Empty input still counts as success.
    while (std::getline(std::cin, line)) {
        std::cout << convert(line) << '\n';
    }
    return true;
}

HanyuPinyinOutputFormat Format(const Options& options) {
    // The keys repeat the IsMember lists of the registration. A choice added there but not here
    // makes at throw std::out_of_range, which Finish reports as a failure.
    const std::map<std::string, HanyuPinyinToneType> tones = {
        {"mark", HanyuPinyinToneType::WITH_TONE_MARK},
        {"none", HanyuPinyinToneType::WITHOUT_TONE},
        {"number", HanyuPinyinToneType::WITH_TONE_NUMBER}};
    const std::map<std::string, HanyuPinyinVCharType> vs = {
        {"u:", HanyuPinyinVCharType::WITH_U_AND_COLON},
        {"v", HanyuPinyinVCharType::WITH_V},
        {"ü", HanyuPinyinVCharType::WITH_U_UNICODE}};
    // Filled by position: the ü form, then the case, then the tone.
    return {vs.at(options.v),
            options.letterCase == "upper" ? HanyuPinyinCaseType::UPPERCASE
                                          : HanyuPinyinCaseType::LOWERCASE,
            tones.at(options.tone)};
}

// Every blank-separated syllable of a line in the chosen form.
bool Pinyin(const Options& options) {
    const HanyuPinyinOutputFormat format = Format(options);
    return EachLine([&](const std::string& line) {
        // Splitting on white space drops leading and repeated blanks, so syllables three blanks
        // apart come out one blank apart, and a blank line becomes an empty one.
        std::istringstream words(line);
        std::vector<std::string> out;
        for (std::string word; words >> word;) {
            out.push_back(PinyinFormatter::FormatHanyuPinyin(word, format));
        }
        return fmt::format("{}", fmt::join(out, " "));
    });
}

bool Find(const Options& options) {
    const std::optional<std::string> text = DormantCommandRun::ReadFile(options.table);
    const std::optional<LocalizationTable::Column> column =
        LocalizationTable::ColumnNamed(options.column);
    LocalizationTable table;
    // Tested left to right, so the table is loaded only when both the file text and the column are
    // there.
    if (!text || !column || !table.Load(*text)) {
        return false;
    }
    std::vector<LocalizationTable::Row> rows = table.FindAll(*column, options.text);
    // The size test also covers an empty result: resize(1) on it would add a blank row and turn no
    // match into success.
    if (!options.all && rows.size() > 1) {
        rows.resize(1);
    }
    for (const LocalizationTable::Row& row : rows) {
        fmt::print("{}\n", fmt::join(row.cells, "\t"));
    }
    return !rows.empty();
}

}  // namespace

void RegisterLanguageCommands(CLI::App& app) {
    auto options = std::make_shared<Options>();
    CLI::App* pinyin = app.add_subcommand("pinyin", "pinyin syllables from standard input");
    pinyin->add_option("--tone", options->tone, "mark, none or number")
        ->check(CLI::IsMember({"mark", "none", "number"}));
    pinyin->add_option("--v", options->v, "how ü is written: u:, v or ü")
        ->check(CLI::IsMember({"u:", "v", "ü"}));
    pinyin->add_option("--case", options->letterCase, "lower or upper")
        ->check(CLI::IsMember({"lower", "upper"}));
    // The inner lambda may capture by reference, as Finish runs it before leaving; the outer one
    // copies the pointer because it runs after this function has returned.
    pinyin->callback(
        [options] { DormantCommandRun::Finish("pinyin", [&] { return Pinyin(*options); }); });

    CLI::App* hangul = app.add_subcommand("hangul", "Hangul letters and syllables");
    hangul->require_subcommand(1);
    hangul->add_subcommand("compose", "letters of standard input into syllables")->callback([] {
        DormantCommandRun::Finish("hangul compose", [] {
            return EachLine([](const std::string& line) { return KoreanCharacter::compose(line); });
        });
    });
    hangul->add_subcommand("decompose", "syllables of standard input into letters")->callback([] {
        DormantCommandRun::Finish("hangul decompose", [] {
            return EachLine(
                [](const std::string& line) { return KoreanCharacter::decompose(line); });
        });
    });

    CLI::App* uiTable = app.add_subcommand("ui-table", "the rows of a CSV text sheet");
    uiTable->require_subcommand(1);
    CLI::App* find = uiTable->add_subcommand("find", "rows whose column holds the text exactly");
    find->add_option("--table", options->table, "the sheet (CSV, header row first)")->required();
    find->add_option("--column", options->column,
                     "KEY, en, ja, es, fr, de, pt, ko, ru, zh_CN or zh_TW");
    find->add_option("--text", options->text, "the text")->required();
    find->add_flag("--all", options->all, "every matching row, not the first only");
    find->callback(
        [options] { DormantCommandRun::Finish("ui-table find", [&] { return Find(*options); }); });
}

}  // namespace zorvane

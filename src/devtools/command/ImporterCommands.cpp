/*
 * Turns a StarDict dictionary into a text file, times the loading of an XML document and lists the
 * riddles of an XML file. Each handler reads its input whole, passes the text to a parser that
 * reports trouble through an error string, and returns an exit code that the callback puts in
 * line.exitCode.
 */
#include "src/devtools/ParseXML.h"
#include "src/devtools/StardictParser.h"
#include "src/devtools/command/CommandSupport.h"

#include <fmt/format.h>

namespace zorvane::devtools {

namespace {

struct Options {
    std::filesystem::path ifo, file, out;
    std::string name = "ja-ru_dic_fmt0.txt";
};

// The index and data files beside an .ifo: "<base>.idx" (or .idx.gz) and "<base>.dict" (or
// the dictzip "<base>.dict.dz").
std::optional<std::string> Beside(const std::filesystem::path& ifo, const std::string& extension) {
    // For ja.ifo the plain names are ja.idx and ja.dict, the packed ones ja.idx.gz and ja.dict.dz.
    // The plain file wins when both exist; when neither does, the packed path goes to ReadInput
    // and the read fails.
    std::filesystem::path plain = ifo;
    plain.replace_extension(extension);
    const std::filesystem::path packed = plain.string() + (extension == ".dict" ? ".dz" : ".gz");
    return ReadInput(std::filesystem::exists(plain) ? plain : packed);
}

int Stardict(const Options& o) {
    const std::optional<std::string> ifo = ReadInput(o.ifo);
    if (!ifo) {
        return 1;
    }
    std::string error;
    const std::optional<StardictParser::Info> info = StardictParser::ReadIfo(*ifo, error);
    if (!info) {
        return Fail(o.ifo.string() + ": " + error);
    }
    const std::optional<std::string> idx = Beside(o.ifo, ".idx");
    // Read only when the index was, so the single test below covers both files.
    const std::optional<std::string> dict = idx ? Beside(o.ifo, ".dict") : std::nullopt;
    if (!dict) {
        return 1;
    }
    const StardictParser::Result result = StardictParser().Convert(*idx, *dict);
    if (!result.error.empty()) {
        return Fail(result.error);
    }
    // Catches a partial index: 998 entries against a wordcount of 1000 ends here, before the
    // output file is written.
    if (result.entries != info->wordcount) {
        return Fail(fmt::format("the index holds {} whole entries, the .ifo says {}",
                                result.entries, info->wordcount));
    }
    return Result(DataToolOutput(o.out).Write(o.name, result.text), "cannot write " + o.name);
}

int XmlTime(const Options& o) {
    const std::optional<std::string> xml = ReadInput(o.file);
    if (!xml) {
        return 1;
    }
    std::string error;
    // No value means the text did not parse; a very small time still counts as success.
    const std::optional<double> seconds = ParseXML::LoadTime(*xml, error);
    if (!seconds) {
        return Fail(o.file.string() + " is not well-formed XML: " + error);
    }
    fmt::print("XML Parse Time = {}\n", *seconds);
    return 0;
}

int Riddles(const Options& o) {
    const std::optional<std::string> xml = ReadInput(o.file);
    if (!xml) {
        return 1;
    }
    std::string error;
    const auto riddles = ParseXML::parseFile(*xml, error);
    if (!riddles) {
        return Fail(o.file.string() + " is not well-formed XML: " + error);
    }
    for (const ParseXML::Riddle& riddle : *riddles) {
        // Every row must hold both names, since at is a checked lookup and not one that supplies a
        // default.
        fmt::print("{}\t{}\n", riddle.at("riddle"), riddle.at("ans"));
    }
    return 0;
}

}  // namespace

// The importers of published dictionaries: StarDict into the tab-separated text form, and the
// load time of an XML dictionary.
void RegisterImporterCommands(CLI::App& app, CommandLine& line) {
    // Shared by the three callbacks, which keep it alive; --file fills the same field for xml-time
    // and riddles.
    const auto o = std::make_shared<Options>();
    CLI::App* stardict =
        app.add_subcommand("stardict", "a StarDict dictionary as headword TAB article lines");
    AddInput(stardict, "--ifo", o->ifo,
             "the dictionary's .ifo file (.idx and .dict[.dz] beside it)")
        ->required();
    stardict->add_option("--name", o->name, "the output file's name")->capture_default_str();
    AddOut(stardict, o->out);
    stardict->callback([o, &line] { line.exitCode = Stardict(*o); });
    CLI::App* xmlTime =
        app.add_subcommand("xml-time", "how long an XML document (.gz too) takes to load");
    AddInput(xmlTime, "--file", o->file, "the XML document")->required();
    xmlTime->callback([o, &line] { line.exitCode = XmlTime(*o); });
    CLI::App* riddles = app.add_subcommand(
        "riddles", "riddle TAB answer of each row of an XML riddle list, on stdout");
    AddInput(riddles, "--file", o->file, "the riddle list")->required();
    riddles->callback([o, &line] { line.exitCode = Riddles(*o); });
}

}  // namespace zorvane::devtools

/*
 * Turns the first-stage readings and kanji data into the final tables by running the data tools
 * over the loaded game model. Run opens a log file, has LoadModel fill the static kanji and word
 * tables, and lets KanjiData and Readings compute their texts from them. Check collects failures
 * and Note collects report lines. The two texts are written and the manifest is updated after a
 * test that nothing has failed up to that point.
 */
#include "tools/tablegen/ModelStage.h"

#include "engine/core/Log.h"
#include "src/devtools/DataModel.h"
#include "src/devtools/DataText.h"
#include "src/devtools/JLPT_Setup.h"
#include "src/devtools/ReadingUpdater.h"
#include "src/devtools/SourceFile.h"
#include "src/language/JapaneseWordControl.h"
#include "src/language/KanjiControl.h"
#include "src/language/TableManifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

namespace zorvane {

namespace {

// Figures measured on the pinned sources.
constexpr int kanjiWithoutJlpt = 68;

// Rows are separated, not ended, by line breaks: "a\nb" has one break and two rows. An empty text
// has none.
int Rows(const std::string& text) {
    return text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

// While it lives, the log's lines go to a file: the data tools' notes (the JLPT literals outside
// the tables, ...) are no errors and do not belong in the build's output. Warnings and errors
// show there too.
class LogToFile {
  public:
    // The sink captures `this`, so the object must not be copied, and the destructor removes the
    // sink before `out` is closed.
    explicit LogToFile(const std::filesystem::path& file) : out(file) {
        engine::Log::SetSink(
            [this](engine::Log::Level level, std::string_view category, std::string_view message) {
                const std::string line = engine::Log::FormatLine(level, category, message);
                out << line;
                if (level != engine::Log::Level::Info) {
                    std::cerr << line;
                }
            });
    }
    ~LogToFile() { engine::Log::SetSink(nullptr); }
    LogToFile(const LogToFile&) = delete;
    LogToFile& operator=(const LogToFile&) = delete;

  private:
    std::ofstream out;
};

}  // namespace

ModelStage::ModelStage(Options options) : options(std::move(options)) {}

ModelStage::~ModelStage() = default;

// A failed check does not stop the stage by itself; LoadModel and Run decide where the collected
// failures end it.
void ModelStage::Check(bool ok, const std::string& what) {
    if (!ok) {
        failures.push_back(what);
    }
}

void ModelStage::Note(const std::string& line) {
    report += line + "\n";
}

bool ModelStage::LoadModel() {
    const std::optional<std::string> readings =
        SourceFile::Read(options.modelInputs / "readings.txt");
    const std::optional<std::string> kanjiData =
        SourceFile::Read(options.modelInputs / "kanjiData.txt");
    Check(readings && kanjiData,
          "cannot read the first-stage tables in " + options.modelInputs.string());
    // Returns before the two texts are dereferenced below, since either may be missing.
    if (!failures.empty()) {
        return false;
    }
    model = std::make_unique<DataModel>(
        DataModel::Options{options.tables, options.home, true, *readings, *kanjiData});
    Check(model->Problem().empty(), model->Problem());
    Note(fmt::format("model loaded: {} kanji and components, {} word literals",
                     KanjiControl::literalDataDic.Count(),
                     JapaneseWordControl::GetWordDic().Count()));
    return failures.empty();
}

std::string ModelStage::KanjiData() {
    std::array<std::string, 5> lists;  // N5 .. N1
    // N5 goes to place 0 and N1 to place 4 (5 - level). A list that cannot be read counts as
    // empty, so the loop goes on and reports each missing one.
    for (int level = 5; level >= 1; --level) {
        const auto json = SourceFile::Read(options.npmData / "kanji" / "lib" / "data" /
                                           fmt::format("jlpt.n{}.json", level));
        Check(json.has_value(), fmt::format("cannot read the N{} list", level));
        lists[static_cast<size_t>(5 - level)] =
            DataText::Join(SourceFile::QuotedStrings(json.value_or("")), "\n");
    }
    // Gives 0 for a literal the model does not know. It asks the static kanji tables, so the model
    // has to be loaded before this runs.
    const auto indexOf = [](std::string_view literal) {
        const std::optional<Kanji> k = KanjiControl::CreateKanji(literal);
        return k ? k->Index() : 0;
    };
    const std::optional<std::string> original =
        SourceFile::Read(options.modelInputs / "kanjiData.txt");
    const std::string text(DataText::Trim(
        JLPT_Setup(lists, original.value_or(""), indexOf, DataToolOutput(options.home))
            .NewKanjiData()));
    int withoutLevel = 0;
    // The level is the last column, and -1 there means none: a row ending in "-1" is counted, one
    // ending in "5" is not.
    for (const std::string& row : DataText::Split(text, "\n")) {
        withoutLevel += DataText::Split(row, "\t").back() == "-1" ? 1 : 0;
    }
    Note(fmt::format("kanji without a JLPT level: {}", withoutLevel));
    Check(
        withoutLevel == kanjiWithoutJlpt,
        fmt::format("kanji without a JLPT level: {}, expected {}", withoutLevel, kanjiWithoutJlpt));
    Check(Rows(text) == KanjiControl::MAX_KANJI_INDEX, "the kanji data lacks rows");
    return text;
}

std::string ModelStage::Readings() {
    const std::optional<std::string> original =
        SourceFile::Read(options.modelInputs / "readings.txt");
    // A row with k readings has k - 1 commas, so commas plus rows give the readings: two rows with
    // 3 and 1 readings make 2 + 2 = 4.
    Note(fmt::format("readings before: {}",
                     std::count(original->begin(), original->end(), ',') + Rows(*original)));
    const std::string text(DataText::Trim(ReadingUpdater::CulledReadings()));
    int readings = 0, lines = 0;
    for (const std::string& line : DataText::Split(text, "\n")) {
        const std::vector<std::string> columns = DataText::Split(line, "\t");
        // A good row is exactly an index and a non-empty list; an index followed by a tab and
        // nothing else has two columns but still fails.
        const bool hasReading = columns.size() == 2 && !columns[1].empty();
        Check(hasReading, "a kanji is left without a reading: " + line);
        readings += hasReading ? static_cast<int>(DataText::Split(columns[1], ", ").size()) : 0;
        ++lines;
    }
    Check(lines == KanjiControl::MAX_KANJI_INDEX, "the reading table lacks rows");
    Note(fmt::format("readings kept: {}", readings));
    return text;
}

bool ModelStage::Run() {
    // Created first, because the log file is opened inside this folder.
    std::filesystem::create_directories(options.home);
    const std::filesystem::path logFile = options.home / "model.log";
    Note("the data tools' log: " + logFile.string());
    // Held until Run returns, so the early return below removes the sink as well.
    const LogToFile log(logFile);
    const bool loaded = LoadModel();
    const std::string kanjiData = loaded ? KanjiData() : "";
    const std::string readings = loaded ? Readings() : "";
    // Both texts are finished strings here, so nothing below needs the model.
    model.reset();
    // Tested after both tools have run, so that the failures of KanjiData and Readings are
    // reported together.
    if (!failures.empty()) {
        return false;
    }
    const DataToolOutput tables(options.tables);
    for (const auto& [name, text] :
         {std::pair{"kanjiData.txt", &kanjiData}, std::pair{"readings.txt", &readings}}) {
        Note(fmt::format("tables/{}: {} rows, {} bytes", name, Rows(*text), text->size()));
        Check(tables.Write(name, *text), std::string("cannot write ") + name);
    }
    // The first stage listed every other table.
    TableManifest manifest =
        TableManifest::Parse(SourceFile::Read(options.tables / "manifest.txt").value_or(""));
    Check(!manifest.Empty(), "the first stage wrote no table manifest");
    // The entries of the other tables stay as the first stage wrote them; these two are set from
    // the final texts.
    manifest.Set("kanjiData", kanjiData);
    manifest.Set("readings", readings);
    Check(tables.Write("manifest.txt", manifest.ToText()), "cannot write manifest.txt");
    return failures.empty();
}

}  // namespace zorvane

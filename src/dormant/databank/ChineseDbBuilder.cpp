/*
 * Turns dictionary text into four SQLite files that share one numbering of the hanzi. The lines
 * are parsed and numbered first, then grouped by traditional form for the word and meaning files;
 * the older word file and the reverse literals are written from the ungrouped lines. Each file is
 * filled under a temporary name and replaces its predecessor only when complete. The files are
 * replaced one after another, so an exception on the way leaves the earlier ones new and the later
 * ones old.
 */
#include "src/dormant/databank/ChineseDbBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "src/dormant/databank/ChineseRevLitDb_Simp.h"
#include "src/dormant/databank/ChineseWordDb.h"
#include "src/dormant/databank/ChineseWordDb_Trad.h"
#include "src/dormant/databank/ChineseWordDb_TradFL.h"
#include "src/dormant/databank/ChineseWordEntity_Trad.h"
#include "src/dormant/databank/ChineseWordEntity_TradFL.h"
#include "src/dormant/databank/DbBatch.h"
#include "src/dormant/databank/DbConnection.h"
#include "src/dormant/databank/DbError.h"
#include "src/dormant/databank/DbTransaction.h"
#include "src/dormant/databank/HanziNumbering.h"
#include "src/dormant/language/ChineseCharacter.h"
#include "src/dormant/language/HanziControl.h"

#include <map>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace zorvane::DataBank {

namespace {

using Line = CedictReader::Line;

// One database file, written beside its place in one transaction and renamed into it, so a
// failed build leaves the old file.
class FileWrite {
  public:
    FileWrite(const std::filesystem::path& folder, std::string_view name)
        : path(folder / name), building(folder / (std::string(name) + ".building")) {
        // A leftover from an interrupted build would otherwise be opened as an existing database,
        // with its tables already in it.
        std::filesystem::remove(building);
        connection = std::make_shared<DbConnection>(building);
        // Neither the journal nor syncing is needed for a file that is thrown away on failure
        // instead of being recovered.
        connection->Exec("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
        transaction.emplace(connection);
    }
    // Also runs after a successful Finish, when the connection is already closed and the temporary
    // file has been renamed away. The removal therefore ignores errors, which also keeps it from
    // throwing during unwinding.
    ~FileWrite() {
        transaction.reset();
        connection->Close();
        std::error_code ignored;
        std::filesystem::remove(building, ignored);
    }
    // The order matters: the commit puts the rows in the file, the close lets go of it, and only
    // then does it take the final name. Without this call the destructor discards everything.
    void Finish() {
        transaction->Commit();
        transaction.reset();
        connection->Close();
        std::error_code error;
        std::filesystem::rename(building, path, error);
        if (error) {
            throw DbError("cannot write " + path.string() + ": " + error.message());
        }
    }

    std::shared_ptr<DbConnection> connection;

  private:
    std::filesystem::path path;
    std::filesystem::path building;
    std::optional<DbTransaction> transaction;
};

// A traditional form with its lines in file order.
struct Word {
    std::vector<std::vector<std::string>> rows;  // trad, simp, reading, meaning, highest index
};

// Keeps only the hanzi, in their order and with repeats: 卡拉OK becomes 卡拉, and a form without hanzi
// becomes empty.
std::string CleanForm(std::string_view trad) {
    std::string clean;
    for (char32_t c : engine::Utf::CodePoints(trad)) {
        if (ChineseCharacter::IsHanzi(c)) {
            clean += engine::Utf::FromCodePoint(c);
        }
    }
    return clean;
}

void WriteWords(const std::filesystem::path& folder, const std::vector<std::string>& order,
                const std::unordered_map<std::string, Word>& words) {
    FileWrite file(folder, ChineseWordDb_Trad::database_name);
    file.connection->Exec(ChineseDbBuilder::WORD_TABLES);
    // Fourteen values: the traditional form, a simplified form and a reading for each of the six
    // entries, and the highest index.
    DbBatch word(file.connection, "INSERT INTO ChineseWord VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    DbBatch raw(file.connection, "INSERT INTO rawHanziLookup VALUES (?, ?)");
    std::map<std::string, std::string> containing;
    std::unordered_set<std::string> seen;
    for (const std::string& trad : order) {
        const ChineseWordEntity_Trad entity(words.at(trad).rows);
        // The values below are views into this entity's strings, so it has to live until the row
        // has run.
        std::vector<std::string_view> values = {entity.trad};
        for (size_t i = 0; i < ChineseWordEntity_Trad::maxEntries; ++i) {
            values.push_back(entity.simps[i]);
            values.push_back(entity.readings[i]);
        }
        values.push_back(entity.highestindex);
        word.Run(values);
        const std::string clean = CleanForm(trad);
        raw.Run({trad, clean});
        // Such a form still has its rows in the two tables above; only the lists by hanzi leave it
        // out.
        if (trad.find(',') != std::string::npos) {
            continue;  // its list of words is comma-joined
        }
        seen.clear();
        for (char32_t c : engine::Utf::CodePoints(clean)) {
            const std::string hanzi = engine::Utf::FromCodePoint(c);
            // A hanzi repeated within a form lists that form once: after 人 and 人人 the list for 人
            // is "人,人人".
            if (seen.insert(hanzi).second) {
                std::string& list = containing[hanzi];
                list += list.empty() ? trad : "," + trad;
            }
        }
    }
    // These rows must wait until every form has been seen, because a later form can still lengthen
    // any list.
    DbBatch byHanzi(file.connection, "INSERT INTO wordsContainingHanzi VALUES (?, ?)");
    for (const auto& [hanzi, list] : containing) {
        byHanzi.Run({hanzi, list});
    }
    // Building the indexes over the filled tables saves updating them on every insert.
    file.connection->Exec(ChineseDbBuilder::WORD_INDEXES);
    file.Finish();
}

// Takes the same forms in the same order as WriteWords, with their meanings in a file of their own
// for English.
void WriteMeanings(const std::filesystem::path& folder, const std::vector<std::string>& order,
                   const std::unordered_map<std::string, Word>& words) {
    FileWrite file(folder, ChineseWordDb_TradFL::FileName("en"));
    file.connection->Exec(ChineseDbBuilder::MEANING_TABLE);
    DbBatch meaning(file.connection, "INSERT INTO ChineseMeaning VALUES (?,?,?,?,?,?,?)");
    for (const std::string& trad : order) {
        const ChineseWordEntity_TradFL entity(words.at(trad).rows);
        std::vector<std::string_view> values = {entity.trad};
        values.insert(values.end(), entity.meanings.begin(), entity.meanings.end());
        meaning.Run(values);
    }
    file.Finish();
}

void WriteOlderWords(const std::filesystem::path& folder, const std::vector<Line>& lines,
                     const HanziNumbering& numbering) {
    FileWrite file(folder, ChineseWordDb::database_name);
    file.connection->Exec(ChineseWordDb::CREATE_TABLE);
    DbBatch insert(file.connection, ChineseWordDb::INSERT);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // Ids count from 1 over all the parsed lines, so repeated forms and lines beyond the sixth
        // of a form get rows here too.
        const std::string id = std::to_string(i + 1);
        const std::string highest = std::to_string(numbering.HighestIndex(line.trad));
        insert.Run({id, line.trad, line.simp, line.reading, line.meaning, highest});
    }
    file.Finish();
}

size_t WriteReverseLiterals(const std::filesystem::path& folder, const std::vector<Line>& lines,
                            const HanziNumbering& numbering) {
    FileWrite file(folder, ChineseRevLitDb_Simp::database_name);
    file.connection->Exec(ChineseRevLitDb_Simp::CREATE_TABLE);
    DbBatch insert(file.connection, ChineseRevLitDb_Simp::INSERT);
    // Spans the whole file, unlike the set in WriteWords that is emptied for each form: a
    // simplified hanzi is written once, at its first appearance, and the size of the set is the
    // number of rows.
    std::unordered_set<char32_t> seen;
    for (const Line& line : lines) {
        for (char32_t c : engine::Utf::CodePoints(line.simp)) {
            if (ChineseCharacter::IsHanzi(c) && seen.insert(c).second) {
                insert.Run({engine::Utf::FromCodePoint(c), std::to_string(numbering.Index(c))});
            }
        }
    }
    file.Finish();
    return seen.size();
}

}  // namespace

ChineseDbBuilder::Report ChineseDbBuilder::Build(std::string_view cedict,
                                                 const std::filesystem::path& folder) {
    const CedictReader::Result read = CedictReader::Read(cedict);
    // Numbered from all lines before anything is written, so an index means the same hanzi in each
    // file.
    const HanziNumbering numbering(read.lines);
    std::filesystem::create_directories(folder);

    std::vector<std::string> order;
    std::unordered_map<std::string, Word> words;
    Report report{read.lines.size(), read.skipped, 0, numbering.Count(), 0, 0};
    for (const Line& line : read.lines) {
        // An existing form returns its entry unchanged. The map has no fixed order, so the
        // separate list records each form at its first line and keeps the output in file order.
        auto [entry, isNew] = words.try_emplace(line.trad);
        if (isNew) {
            order.push_back(line.trad);
        }
        // Checked before adding, so a form never holds more rows than the table has columns for. A
        // seventh line is logged and dropped here, though the older word file still gets it.
        if (entry->second.rows.size() == ChineseWordEntity_Trad::maxEntries) {
            LOG_WARNING(ChineseDbBuilder, "{} has more than six lines; the rest are left out",
                        line.trad);
            continue;
        }
        // The highest index depends on the traditional form alone, so all rows of a form carry the
        // same one.
        entry->second.rows.push_back({line.trad, line.simp, line.reading, line.meaning,
                                      std::to_string(numbering.HighestIndex(line.trad))});
    }
    report.words = order.size();
    // Only counts, so the map's arbitrary order does no harm.
    for (const auto& [trad, word] : words) {
        if (numbering.HighestIndex(trad) <= HanziControl::MAX_HANZI_INDEX) {
            ++report.hanziWithinMaxIndex;
        }
    }
    WriteWords(folder, order, words);
    WriteMeanings(folder, order, words);
    WriteOlderWords(folder, read.lines, numbering);
    report.simplifiedHanzi = WriteReverseLiterals(folder, read.lines, numbering);
    return report;
}

}  // namespace zorvane::DataBank

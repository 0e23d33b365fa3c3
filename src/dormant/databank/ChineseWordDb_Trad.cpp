/*
 * Answers questions about Chinese words by running SQL over three tables, all through one command
 * that Query refills each time. Exact lookups match the trad column, while clean forms are first
 * resolved to a trad through rawHanziLookup. Filters on the highest index cast its text column to
 * a number. Single rows, cumulative word lists and the full table are kept after they are read, so
 * later changes to the file do not show in those answers.
 */
#include "src/dormant/databank/ChineseWordDb_Trad.h"

#include "engine/core/Log.h"
#include "src/dormant/databank/DbError.h"
#include "src/dormant/databank/DbRows.h"
#include "src/language/Kanji.h"

#include <charconv>

namespace zorvane::DataBank {

namespace {

// A highest index as the table holds it (decimal text); anything else is a broken table.
int ParseIndex(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12a" yields 12 but stops before the a, so it throws.
    // Empty text already fails with an error code.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw DbError("highestindex is not a decimal number: " + text);
    }
    return value;
}

constexpr const char* BY_HI = "SELECT * FROM ChineseWord WHERE CAST(highestindex AS INTEGER) = ?";

}  // namespace

ChineseWordDb_Trad::ChineseWordDb_Trad()
    : SqliteHelper(std::string(database_name), std::string(database_name), false),
      dbcmd(getDbCommand()) {}

// Returns the member command itself so that values can be bound in a chain; bind them in the order
// of the placeholders.
DbCommand& ChineseWordDb_Trad::Query(std::string text) {
    dbcmd.SetText(std::move(text));
    return dbcmd;
}

DbReader ChineseWordDb_Trad::getDataByTrad(const std::string& trad) {
    return Query("SELECT * FROM ChineseWord WHERE trad = ?").Bind(trad).ExecuteReader();
}

// Tests the clean forms, not ChineseWord.trad, so a key accepted here can still be unknown to
// GetValue, which wants the exact trad. GetFullTrad turns a clean form into that trad.
bool ChineseWordDb_Trad::ContainsKey(const std::string& trad) {
    return Query("SELECT trad FROM rawHanziLookup WHERE cleanTrad = ? LIMIT 1")
        .Bind(trad)
        .ExecuteScalar()
        .has_value();
}

// Only a word of at most one character counts; a longer word with the same highest index does not
// make this true. SQLite's length counts characters of text rather than bytes, so a single hanzi
// has length 1.
bool ChineseWordDb_Trad::ContainsKey(int index) {
    return Query(
               "SELECT trad FROM ChineseWord WHERE trad = (SELECT trad FROM ChineseWord WHERE "
               "length(trad) <= 1 AND CAST(highestindex AS INTEGER) = ? "
               "ORDER BY CAST(highestindex AS INTEGER) LIMIT 1)")
        .Bind(index)
        .ExecuteScalar()
        .has_value();
}

// Bypasses valueCache and returns a plain Row, so a missing word is not told apart by an empty
// optional as it is in GetValue.
ChineseWordDb_Trad::Row ChineseWordDb_Trad::GetValue_OLD(const std::string& trad) {
    return DbRows::LastOrEmpty(Query("SELECT * FROM ChineseWord WHERE trad = ?").Bind(trad),
                               COLUMNS.size());
}

std::optional<ChineseWordDb_Trad::Row> ChineseWordDb_Trad::GetValue(const std::string& trad) {
    return valueCache.Get(trad, [&] { return DbRows::First(getDataByTrad(trad)); });
}

std::optional<ChineseWordDb_Trad::Row> ChineseWordDb_Trad::GetFirstValueMatchingAny(
    const std::vector<std::string>& cleanTrads) {
    std::vector<Row> rows = GetValuesMatchingAny(cleanTrads);
    return rows.empty() ? std::nullopt : std::optional<Row>(std::move(rows.front()));
}

// The inner query settles on one trad, so the rows all belong to a single word even when several
// clean forms match. With LIMIT 1 and no ORDER BY, the order of the list gives no form priority.
std::vector<ChineseWordDb_Trad::Row> ChineseWordDb_Trad::GetValuesMatchingAny(
    const std::vector<std::string>& cleanTrads) {
    return DbRows::All(
        Query("SELECT * FROM ChineseWord WHERE trad = (SELECT trad FROM rawHanziLookup WHERE "
              "cleanTrad IN (" +
              DbCommand::Placeholders(cleanTrads.size()) + ") LIMIT 1)")
            .Bind(cleanTrads));
}

std::vector<ChineseWordDb_Trad::Row> ChineseWordDb_Trad::GetValuesByHI(int highestHIinWord) {
    return DbRows::All(Query(BY_HI).Bind(highestHIinWord));
}

std::vector<std::string> ChineseWordDb_Trad::GetAllTrads() {
    return DbRows::FirstColumn(Query("SELECT trad FROM ChineseWord"));
}

std::map<std::string, std::vector<std::string>>& ChineseWordDb_Trad::AddTradsToDic(
    std::map<std::string, std::vector<std::string>>& starterDic) {
    for (const std::string& trad : GetAllTrads()) {
        // try_emplace leaves an entry the caller already holds as it is; only new forms get a
        // list, containing just themselves. The caller's own map is changed and returned.
        starterDic.try_emplace(trad, std::vector<std::string>{trad});
    }
    return starterDic;
}

std::string ChineseWordDb_Trad::GetSimp(const std::string& trad) {
    return DbRows::LastOrEmpty(Query("SELECT simp0 FROM ChineseWord WHERE trad = ?").Bind(trad),
                               1)[0];
}

// Grouped here rather than by GROUP_CONCAT, whose comma-joined text a form holding a comma
// would split wrongly.
std::map<int, std::vector<std::string>> ChineseWordDb_Trad::GetAllWordsByHighestIndex() {
    const auto start = std::chrono::steady_clock::now();
    std::map<int, std::vector<std::string>> groups;
    DbReader reader = Query(
                          "SELECT highestindex, trad FROM ChineseWord "
                          "ORDER BY CAST(highestindex AS INTEGER), rowid")
                          .ExecuteReader();
    while (reader.Read()) {
        // Rows arrive in rowid order within an index, so each group keeps the table's order. One
        // index that is not a decimal number makes the whole call throw DbError.
        groups[ParseIndex(reader.GetString(0))].push_back(reader.GetString(1));
    }
    LOG(ChineseWordDb_Trad, "{}GetAllWordsByHighestIndex (slow) took {} ms", BrennickTag,
        DbRows::MillisecondsSince(start));
    return groups;
}

std::vector<std::string> ChineseWordDb_Trad::GetAllWordsByHighestIndex(int highestIndex) {
    return DbRows::FirstColumn(
        Query("SELECT trad FROM ChineseWord WHERE CAST(highestindex AS INTEGER) = ? ORDER BY rowid")
            .Bind(highestIndex));
}

// The key is the first column, so the command must select trad first, as SELECT * does on this
// table.
std::map<std::string, ChineseWordDb_Trad::Row> ChineseWordDb_Trad::ByTrad(DbCommand& command) {
    std::map<std::string, Row> byTrad;
    for (Row& row : DbRows::All(command)) {
        std::string trad = row[0];
        if (!byTrad.emplace(std::move(trad), std::move(row)).second) {
            throw DbError("a word is held twice: " + row[0]);
        }
    }
    return byTrad;
}

std::map<std::string, ChineseWordDb_Trad::Row> ChineseWordDb_Trad::GetAllWordValsByHighestIndex(
    int highestIndex) {
    return ByTrad(Query(BY_HI).Bind(highestIndex));
}

std::map<std::string, ChineseWordDb_Trad::Row> ChineseWordDb_Trad::GetAllWordValsByHighestIndex(
    int highestIndex, int kanjiCount) {
    return GetAllWordValsByHighestIndex(highestIndex, kanjiCount, kanjiCount);
}

// Counts characters of the clean form, not of trad, and includes both bounds: 2 and 3 keep words
// with a clean form of two or three characters. The IN test returns a word once even if several of
// its clean forms fit. A minimum above the maximum matches nothing.
std::map<std::string, ChineseWordDb_Trad::Row> ChineseWordDb_Trad::GetAllWordValsByHighestIndex(
    int highestIndex, int minimumKanjiCount, int maximumKanjiCount) {
    return ByTrad(Query(std::string(BY_HI) + " AND trad IN (SELECT trad FROM rawHanziLookup WHERE "
                                             "length(cleanTrad) BETWEEN ? AND ?)")
                      .Bind(highestIndex)
                      .Bind(minimumKanjiCount)
                      .Bind(maximumKanjiCount));
}

// The list is cumulative: for 100 it holds the words with highest index 3 as well as those with
// 100, lowest first. The cast matters for both the comparison and the order, since as text "9"
// would come after "10".
const std::vector<std::string>& ChineseWordDb_Trad::GetFlatTradsByHighestIndex(int highestIndex) {
    const auto cached = flatTradsCache.find(highestIndex);
    if (cached != flatTradsCache.end()) {
        return cached->second;
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> trads = DbRows::FirstColumn(
        Query("SELECT trad FROM ChineseWord WHERE CAST(highestindex AS INTEGER) <= ? "
              "ORDER BY CAST(highestindex AS INTEGER), rowid")
            .Bind(highestIndex));
    LOG(ChineseWordDb_Trad, "{}GetFlatTradsByHighestIndex({}) took {} ms", BrennickTag,
        highestIndex, DbRows::MillisecondsSince(start));
    // Inserting into a std::map does not move its other elements, so references returned for other
    // indexes stay valid while this object lives. An empty list is stored too and is not queried
    // again.
    return flatTradsCache.emplace(highestIndex, std::move(trads)).first->second;
}

const std::vector<ChineseWordDb_Trad::Row>& ChineseWordDb_Trad::GetAllValues() {
    // Emptiness doubles as the mark for not yet loaded, so an empty table is queried again on each
    // call.
    if (allValuesCache.empty()) {
        allValuesCache = DbRows::All(Query("SELECT * FROM ChineseWord"));
    }
    return allValuesCache;
}

// Rows come back in the query's order, not that of the list. A form listed twice still gives its
// row once, and an unknown form gives none, so match results by their first column rather than by
// position.
std::vector<ChineseWordDb_Trad::Row> ChineseWordDb_Trad::GetAllValuesByTrads(
    const std::vector<std::string>& trads) {
    return DbRows::All(Query("SELECT * FROM ChineseWord WHERE trad IN (" +
                             DbCommand::Placeholders(trads.size()) + ")")
                           .Bind(trads));
}

// Tests one bound value against seven columns, so a word is also found by its traditional form,
// and a simplified form shared by several words returns them all.
std::vector<std::string> ChineseWordDb_Trad::GetTradsFromSimp(const std::string& simp) {
    return DbRows::FirstColumn(
        Query("SELECT trad FROM ChineseWord WHERE ?1 IN (trad, simp0, simp1, simp2, simp3, "
              "simp4, simp5)")
            .Bind(simp));
}

std::vector<std::string> ChineseWordDb_Trad::SearchForString(const std::string& searchString) {
    return DbRows::FirstColumn(
        Query("SELECT trad FROM ChineseWord WHERE " + DbRows::AnyLike("reading"))
            .Bind("%" + FormatForQuery(searchString, true) + "%"));
}

// Readings in CC-CEDICT write ü as u:, so a typed v is replaced first: nv3 becomes nu:3. The
// replacement applies to every v, which is why it is limited to readings.
std::string ChineseWordDb_Trad::FormatForQuery(std::string s, bool isReading) {
    return DbRows::LikeText(isReading ? DbRows::ReplaceAll(std::move(s), "v", "u:") : s);
}

// Falls back to the given form when the lookup has no row or holds an empty trad, so the caller
// gets its own text back instead of an empty result.
std::string ChineseWordDb_Trad::GetFullTrad(const std::string& cleanTrad) {
    const std::optional<std::string> trad =
        Query("SELECT trad FROM rawHanziLookup WHERE cleanTrad = ? LIMIT 1")
            .Bind(cleanTrad)
            .ExecuteScalar();
    return trad && !trad->empty() ? *trad : cleanTrad;
}

// The words of a hanzi are stored as one comma-separated text in a single row, so no scan of
// ChineseWord is needed. A hanzi without a row is treated as empty text.
std::vector<std::string> ChineseWordDb_Trad::GetWordsContainingTrad(const std::string& trad) {
    return DbRows::SplitAtCommas(Query("SELECT words FROM wordsContainingHanzi WHERE hanzi = ?")
                                     .Bind(trad)
                                     .ExecuteScalar()
                                     .value_or(std::string()));
}

std::vector<std::string> ChineseWordDb_Trad::GetAllWordsContainingKanji(const Kanji& k) {
    return GetWordsContainingTrad(k.Literal());
}

}  // namespace zorvane::DataBank

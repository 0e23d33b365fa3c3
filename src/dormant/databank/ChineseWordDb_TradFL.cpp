/*
 * Reads the meanings of Chinese words from the file of one language, with the English file named
 * as the fallback when the database is opened. Each query passes through Query, which can log the
 * SQL and then refills the single member command. Rows found by key and the full table are kept
 * for reuse, while searches and list lookups run anew each time.
 */
#include "src/dormant/databank/ChineseWordDb_TradFL.h"

#include "engine/core/Log.h"
#include "src/dormant/databank/DbRows.h"
#include "src/language/Kanji.h"

namespace zorvane::DataBank {

namespace {
constexpr const char* BY_TRAD = "SELECT * FROM ChineseMeaning WHERE trad = ?";
}  // namespace

ChineseWordDb_TradFL::ChineseWordDb_TradFL(std::string_view langcode)
    : SqliteHelper(FileName(langcode), FileName("en"), true), dbcmd(getDbCommand()) {}

std::string ChineseWordDb_TradFL::FileName(std::string_view langcode) {
    return std::string(database_namebase) + std::string(langcode) + ".db";
}

DbCommand& ChineseWordDb_TradFL::Query(std::string text) {
    // The text is logged before it is moved into the command below, and with its placeholders,
    // since values are bound only afterwards.
    if (IS_DEBUG) {
        LOG(ChineseWordDb_TradFL, "{}{}", BrennickTag, text);
    }
    dbcmd.SetText(std::move(text));
    return dbcmd;
}

DbReader ChineseWordDb_TradFL::getDataByTrad(const std::string& trad) {
    return Query(BY_TRAD).Bind(trad).ExecuteReader();
}

bool ChineseWordDb_TradFL::ContainsKey(const std::string& trad) {
    return Query("SELECT trad FROM ChineseMeaning WHERE trad = ? LIMIT 1")
        .Bind(trad)
        .ExecuteScalar()
        .has_value();
}

ChineseWordDb_TradFL::Row ChineseWordDb_TradFL::GetValue_OLD(const std::string& trad) {
    return DbRows::LastOrEmpty(Query(BY_TRAD).Bind(trad), COLUMNS.size());
}

std::optional<ChineseWordDb_TradFL::Row> ChineseWordDb_TradFL::GetValue(const std::string& trad) {
    return valueCache.Get(trad, [&] { return DbRows::First(getDataByTrad(trad)); });
}

const std::vector<ChineseWordDb_TradFL::Row>& ChineseWordDb_TradFL::GetAllValues() {
    // An empty cache means not yet loaded, so a table without rows is read again on each call.
    if (allValuesCache.empty()) {
        allValuesCache = DbRows::All(Query("SELECT * FROM ChineseMeaning"));
    }
    return allValuesCache;
}

std::vector<ChineseWordDb_TradFL::Row> ChineseWordDb_TradFL::GetAllValuesByTrads(
    const std::vector<std::string>& trads) {
    return DbRows::All(Query("SELECT * FROM ChineseMeaning WHERE trad IN (" +
                             DbCommand::Placeholders(trads.size()) + ")")
                           .Bind(trads));
}

// Returns the traditional forms, not the meanings that matched; the percent signs let the text
// match anywhere within a meaning.
std::vector<std::string> ChineseWordDb_TradFL::SearchForString(const std::string& searchString) {
    return DbRows::FirstColumn(
        Query("SELECT trad FROM ChineseMeaning WHERE " + DbRows::AnyLike("meaning"))
            .Bind("%" + FormatForQuery(searchString) + "%"));
}

std::string ChineseWordDb_TradFL::FormatForQuery(std::string s) {
    return DbRows::LikeText(s);
}

// instr compares the literal as it stands, so it needs none of the LIKE preparation used by
// SearchForString.
std::vector<ChineseWordDb_TradFL::Row> ChineseWordDb_TradFL::GetAllValsContainingKanji(
    const Kanji& k) {
    return DbRows::All(
        Query("SELECT * FROM ChineseMeaning WHERE instr(trad, ?) > 0").Bind(k.Literal()));
}

}  // namespace zorvane::DataBank

/*
 * Offers lookups by exact form, clean form, highest index and reading over the same word rows. A
 * Row is plain text by column position, so callers depend on the order in COLUMNS. Results come
 * back by value except for the flat lists and the full table, which are references into caches
 * owned by the object and must not outlive it.
 */
#pragma once

#include "src/dormant/databank/RowCache.h"
#include "src/dormant/databank/SqliteHelper.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {
class Kanji;
}

namespace zorvane::DataBank {

class ChineseWordEntity_Trad;

// The Chinese word database, keyed by traditional form: up to six simplified forms with their
// readings and the highest hanzi index per word, the clean forms and the words by hanzi. Only
// read here; answers by key, whole-table reads and flat lists are cached for the object's life.
class ChineseWordDb_Trad : public SqliteHelper {
  public:
    using Row = std::vector<std::string>;

    // A constant here, unlike the settable flag of ChineseRevLitDb_Simp, so it cannot turn writing
    // on.
    static constexpr bool isCreateMode = false;
    static constexpr std::string_view database_name = "ChineseWordDB_Trad.db";
    static constexpr std::string_view BrennickTag = "Brennick: ChineseWordDb_Trad:\t";
    static constexpr std::string_view TABLE_NAME = "ChineseWord";
    static constexpr std::string_view TABLE2_NAME = "rawHanziLookup";
    static constexpr std::string_view TABLE3_NAME = "wordsContainingHanzi";
    // Gives the positions within a Row, in the order in which ChineseDbBuilder creates the table.
    // For n from 0 to 5, simp n is at 1 + 2n and reading n at 2 + 2n, so simp2 is at 5 and
    // reading2 at 6; highestindex is last, at 13.
    static constexpr std::array<std::string_view, 14> COLUMNS = {
        "trad",  "simp0",    "reading0", "simp1",    "reading1", "simp2",    "reading2",
        "simp3", "reading3", "simp4",    "reading4", "simp5",    "reading5", "highestindex"};

    ChineseWordDb_Trad();

    // Accepts an entry and does nothing with it, so a call neither writes nor reports an error.
    void addData(const ChineseWordEntity_Trad&) {}
    DbReader getDataByTrad(const std::string& trad);
    bool ContainsKey(const std::string& trad);
    bool ContainsKey(int index);
    Row GetValue_OLD(const std::string& trad);
    std::optional<Row> GetValue(const std::string& trad);
    std::optional<Row> GetFirstValueMatchingAny(const std::vector<std::string>& cleanTrads);
    std::vector<Row> GetValuesMatchingAny(const std::vector<std::string>& cleanTrads);
    std::vector<Row> GetValuesByHI(int highestHIinWord);
    std::vector<std::string> GetAllTrads();
    std::map<std::string, std::vector<std::string>>& AddTradsToDic(
        std::map<std::string, std::vector<std::string>>& starterDic);
    std::string GetSimp(const std::string& trad);
    std::map<int, std::vector<std::string>> GetAllWordsByHighestIndex();
    std::vector<std::string> GetAllWordsByHighestIndex(int highestIndex);
    std::map<std::string, Row> GetAllWordValsByHighestIndex(int highestIndex);
    std::map<std::string, Row> GetAllWordValsByHighestIndex(int highestIndex, int kanjiCount);
    std::map<std::string, Row> GetAllWordValsByHighestIndex(int highestIndex, int minimumKanjiCount,
                                                            int maximumKanjiCount);
    const std::vector<std::string>& GetFlatTradsByHighestIndex(int highestIndex);
    const std::vector<Row>& GetAllValues();
    std::vector<Row> GetAllValuesByTrads(const std::vector<std::string>& trads);
    std::vector<std::string> GetTradsFromSimp(const std::string& simp);
    std::vector<std::string> SearchForString(const std::string& searchString);
    static std::string FormatForQuery(std::string s, bool isReading);
    std::string GetFullTrad(const std::string& cleanTrad);
    std::vector<std::string> GetWordsContainingTrad(const std::string& trad);
    // The words whose traditional form holds the kanji's literal.
    std::vector<std::string> GetAllWordsContainingKanji(const Kanji& k);

  private:
    std::map<std::string, Row> ByTrad(DbCommand& command);
    DbCommand& Query(std::string text);

    DbCommand dbcmd;
    // Keyed by the index asked for; each list holds the words up to that index, so lists for
    // different keys overlap.
    std::map<int, std::vector<std::string>> flatTradsCache;
    // Empty until GetAllValues first finds rows.
    std::vector<Row> allValuesCache;
    RowCache valueCache;
};

}  // namespace zorvane::DataBank

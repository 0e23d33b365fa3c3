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

class ChineseWordEntity_TradFL;

// One language's Chinese meanings, up to six per traditional form; a language without its own
// file (or with an empty or broken one, or a code that is no plain name) reads the English
// file. Only read here; answers by key and the whole table are cached for the object's life.
class ChineseWordDb_TradFL : public SqliteHelper {
  public:
    using Row = std::vector<std::string>;

    static constexpr bool isCreateMode = false;
    static constexpr std::string_view TABLE_NAME = "ChineseMeaning";
    static constexpr std::string_view database_namebase = "ChineseWordDB_Trad_";
    static constexpr std::string_view BrennickTag = "Brennick: ChineseWordDb_TradFL:\t";
    static constexpr std::array<std::string_view, 7> COLUMNS = {
        "trad", "meaning0", "meaning1", "meaning2", "meaning3", "meaning4", "meaning5"};
    bool IS_DEBUG = false;

    explicit ChineseWordDb_TradFL(std::string_view langcode);
    static std::string FileName(std::string_view langcode);

    void addData(const ChineseWordEntity_TradFL&) {}
    DbReader getDataByTrad(const std::string& trad);
    bool ContainsKey(const std::string& trad);
    Row GetValue_OLD(const std::string& trad);
    std::optional<Row> GetValue(const std::string& trad);
    const std::vector<Row>& GetAllValues();
    std::vector<Row> GetAllValuesByTrads(const std::vector<std::string>& trads);
    std::vector<std::string> SearchForString(const std::string& searchString);
    static std::string FormatForQuery(std::string s);
    // The meanings of the words whose traditional form holds the kanji's literal.
    std::vector<Row> GetAllValsContainingKanji(const Kanji& k);

  private:
    DbCommand& Query(std::string text);

    DbCommand dbcmd;
    std::vector<Row> allValuesCache;
    RowCache valueCache;
};

}  // namespace zorvane::DataBank

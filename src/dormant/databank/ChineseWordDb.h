#pragma once

#include "src/dormant/databank/ChineseWordEntity.h"
#include "src/dormant/databank/SqliteHelper.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane::DataBank {

// The first form of the word database: one row per dictionary line with its number, one
// reading and one meaning. It creates its table whenever it opens; a missing file is created
// empty (it names no backup).
class ChineseWordDb : public SqliteHelper {
  public:
    static constexpr std::string_view database_name = "ChineseWordDB";
    static constexpr std::string_view BrennickTag = "Brennick: ChineseWordDb:\t";
    static constexpr std::string_view TABLE_NAME = "ChineseWord";
    static constexpr std::array<std::string_view, 6> COLUMNS = {
        "id", "trad", "simp", "reading", "meaning", "highestindex"};
    static constexpr std::string_view CREATE_TABLE =
        "CREATE TABLE IF NOT EXISTS ChineseWord ( id TEXT PRIMARY KEY, trad TEXT, simp TEXT, "
        "reading TEXT, meaning TEXT, highestindex TEXT )";
    static constexpr std::string_view INSERT =
        "INSERT INTO ChineseWord (id, trad, simp, reading, meaning, highestindex) "
        "VALUES (?, ?, ?, ?, ?, ?)";

    ChineseWordDb();

    using SqliteHelper::deleteAllData;
    using SqliteHelper::getAllData;
    // Throws DbError on a repeated id.
    void addData(const ChineseWordEntity& wordEntry);
    DbReader getDataById(int id) override;
    DbReader getDataByString(const std::string& str) override;
    void deleteDataById(int id) override;
    void deleteDataByString(const std::string& id) override;
    DbReader getAllData() override;
    void deleteAllData() override;
    bool ContainsKey(const std::string& trad);
    // Per row of that form: trad, simp, reading, meaning, highestindex.
    std::vector<std::vector<std::string>> GetValue(const std::string& trad);
};

}  // namespace zorvane::DataBank

#pragma once

#include "src/dormant/databank/LearningListDBEntry.h"
#include "src/dormant/databank/SqliteHelper.h"

#include <array>
#include <string_view>
#include <vector>

namespace zorvane::DataBank {

// The learning list as a database table, one row per kanji index. The table is created in
// create mode; Insert and ReadAll move a whole list in and out (the developer tool's export and
// import).
class LearningListDB : public SqliteHelper {
  public:
    static inline bool isCreateMode = false;
    static constexpr std::string_view database_name = "LearningList.db";
    static constexpr std::string_view BrennickTag = "Brennick: LearningListDB:\t";
    static constexpr std::string_view TABLE_NAME = "LearningList";
    static constexpr std::array<std::string_view, 4> COLUMNS = {
        "hindex", "isincluded", "rankinlist", "suspensionexpirationepochtime"};
    static constexpr std::string_view CREATE_TABLE =
        "CREATE TABLE IF NOT EXISTS LearningList ( hindex INTEGER PRIMARY KEY, isincluded "
        "INTEGER, rankinlist INTEGER, suspensionexpirationepochtime INTEGER )";

    LearningListDB();
    static void ResetClassState();

    // Replaces the table's rows by these, in one transaction.
    void ReplaceAll(const std::vector<LearningListDBEntry>& entries);
    // Every row, by rank.
    std::vector<LearningListDBEntry> ReadAll();

  private:
    DbCommand dbcmd;
};

}  // namespace zorvane::DataBank

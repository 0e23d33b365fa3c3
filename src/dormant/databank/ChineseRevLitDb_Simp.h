#pragma once

#include "src/dormant/databank/ChineseRevLitEntity_Simp.h"
#include "src/dormant/databank/SqliteHelper.h"

#include <array>
#include <string>
#include <string_view>

namespace zorvane::DataBank {

// Simplified hanzi → hanzi index. Written only in create mode (by a database build); otherwise
// its file is only read.
class ChineseRevLitDb_Simp : public SqliteHelper {
  public:
    static inline bool isCreateMode = false;
    static constexpr std::string_view database_name = "ChineseRevLitDb_Simp.db";
    static constexpr std::string_view BrennickTag = "Brennick: ChineseRevLitDb_Simp:\t";
    static constexpr std::string_view TABLE_NAME = "ChineseRevLit";
    static constexpr std::array<std::string_view, 2> COLUMNS = {"simp", "hanzi_index"};
    static constexpr std::string_view CREATE_TABLE =
        "CREATE TABLE IF NOT EXISTS ChineseRevLit ( simp TEXT PRIMARY KEY, hanzi_index INTEGER )";
    static constexpr std::string_view INSERT =
        "INSERT INTO ChineseRevLit (simp, hanzi_index) VALUES (?, ?)";

    ChineseRevLitDb_Simp();
    static void ResetClassState();

    // Inserts only in create mode; throws DbError on a repeated hanzi.
    void addData(const ChineseRevLitEntity_Simp& hanziEntry);
    bool ContainsKey(const std::string& simp);
    // 0 when the table lacks the hanzi.
    int GetIndex(const std::string& simp);

  private:
    DbCommand dbcmd;
};

}  // namespace zorvane::DataBank

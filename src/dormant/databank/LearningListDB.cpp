/*
 * Moves a whole learning list between memory and its SQLite table. The base class opens the file,
 * and the constructor adds the table if create mode was switched on beforehand. Writing goes
 * through one transaction and a reused insert, reading through the kept command, and both exchange
 * values as text.
 */
#include "src/dormant/databank/LearningListDB.h"

#include "engine/core/ClassState.h"
#include "src/dormant/databank/DbBatch.h"
#include "src/dormant/databank/DbRows.h"
#include "src/dormant/databank/DbTransaction.h"

#include <cstdlib>

namespace zorvane::DataBank {

namespace {
const bool resetRegistered =
    engine::ClassState::Register("LearningListDB", &LearningListDB::ResetClassState);
}

void LearningListDB::ResetClassState() {
    isCreateMode = false;
}

// The base is built first, so the connection exists when dbcmd is made from it. No backup is in
// play here, and a missing file is created empty; outside create mode it then has no table.
LearningListDB::LearningListDB()
    : SqliteHelper(std::string(database_name), std::string(database_name), false),
      dbcmd(getDbCommand()) {
    if (isCreateMode) {
        dbcmd.SetText(std::string(CREATE_TABLE));
        dbcmd.ExecuteNonQuery();
    }
}

void LearningListDB::ReplaceAll(const std::vector<LearningListDBEntry>& entries) {
    // If any step throws, such as an insert repeating an hindex, the old rows come back. Being
    // declared before the batch, it is destroyed after it, so the insert is finalized before a
    // rollback.
    DbTransaction transaction(db_connection);
    DbCommand(db_connection, "DELETE FROM LearningList").ExecuteNonQuery();
    DbBatch insert(db_connection, "INSERT INTO LearningList VALUES (?, ?, ?, ?)");
    for (const LearningListDBEntry& entry : entries) {
        const std::string hindex = std::to_string(entry.Hindex());
        const std::string rank = std::to_string(entry.RankInList());
        const std::string end = std::to_string(entry.GetSuspensionExpirationEpochTime());
        // Run borrows the texts, hence the named locals above. The INTEGER columns turn them back
        // into numbers on storing.
        insert.Run({hindex, entry.IsIncluded() ? "1" : "0", rank, end});
    }
    transaction.Commit();
}

std::vector<LearningListDBEntry> LearningListDB::ReadAll() {
    dbcmd.SetText(
        "SELECT hindex, isincluded, rankinlist, suspensionexpirationepochtime FROM LearningList "
        "ORDER BY rankinlist");
    std::vector<LearningListDBEntry> entries;
    for (const DbRows::Row& row : DbRows::All(dbcmd)) {
        // A NULL column reads as an empty text and so becomes 0.
        entries.emplace_back(std::atoi(row[0].c_str()), std::atoi(row[1].c_str()),
                             std::atoi(row[2].c_str()), std::atoi(row[3].c_str()));
    }
    return entries;
}

}  // namespace zorvane::DataBank

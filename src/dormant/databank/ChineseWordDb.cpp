/*
 * Keeps dictionary rows in a single table, building a new command for each statement rather than
 * sharing one. Lookups by traditional form all go through getDataByString, whose reader
 * ContainsKey merely steps once and GetValue reads to its end.
 */
#include "src/dormant/databank/ChineseWordDb.h"

#include "engine/core/Log.h"

namespace zorvane::DataBank {

ChineseWordDb::ChineseWordDb() : SqliteHelper(std::string(database_name), "", true) {
    DbCommand(db_connection, std::string(CREATE_TABLE)).ExecuteNonQuery();
}

void ChineseWordDb::addData(const ChineseWordEntity& wordEntry) {
    DbCommand insert(db_connection, std::string(INSERT));
    insert.Bind(wordEntry.id)
        .Bind(wordEntry.trad)
        .Bind(wordEntry.simp)
        .Bind(wordEntry.reading)
        .Bind(wordEntry.meaning)
        .Bind(wordEntry.highestindex)
        .ExecuteNonQuery();
}

DbReader ChineseWordDb::getDataById(int id) {
    return DbCommand(db_connection, "SELECT * FROM ChineseWord WHERE id = ?")
        .Bind(std::to_string(id))
        .ExecuteReader();
}

DbReader ChineseWordDb::getDataByString(const std::string& str) {
    LOG(ChineseWordDb, "{}Getting WordEntry: {}", BrennickTag, str);
    return DbCommand(db_connection, "SELECT * FROM ChineseWord WHERE trad = ?")
        .Bind(str)
        .ExecuteReader();
}

void ChineseWordDb::deleteDataById(int id) {
    SqliteHelper::deleteDataById(id);
}

// The string is matched against the id column, not against trad as in getDataByString.
void ChineseWordDb::deleteDataByString(const std::string& id) {
    LOG(ChineseWordDb, "{}Deleting Location: {}", BrennickTag, id);
    DbCommand(db_connection, "DELETE FROM ChineseWord WHERE id = ?").Bind(id).ExecuteNonQuery();
}

DbReader ChineseWordDb::getAllData() {
    return getAllData(TABLE_NAME);
}

void ChineseWordDb::deleteAllData() {
    LOG(ChineseWordDb, "{}Deleting Table", BrennickTag);
    deleteAllData(TABLE_NAME);
}

bool ChineseWordDb::ContainsKey(const std::string& trad) {
    return getDataByString(trad).Read();
}

// A form with several dictionary lines gives several rows, in no promised order because the query
// has no ORDER BY. An unknown form gives an empty vector.
std::vector<std::vector<std::string>> ChineseWordDb::GetValue(const std::string& trad) {
    std::vector<std::vector<std::string>> values;
    DbReader reader = getDataByString(trad);
    while (reader.Read()) {
        std::vector<std::string> row = reader.GetValues();
        // SELECT * returns the columns in table order, so the first value is the id; removing it
        // leaves five values, with trad at position 0.
        row.erase(row.begin());
        values.push_back(std::move(row));
    }
    return values;
}

}  // namespace zorvane::DataBank

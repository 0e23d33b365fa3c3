/*
 * Looks up the number of a simplified hanzi, using one member command whose SQL each method
 * replaces before binding and running it. The static create-mode flag is read at construction,
 * where it decides whether the table is made, and again on each insert, so a build must set it
 * before constructing the object.
 */
#include "src/dormant/databank/ChineseRevLitDb_Simp.h"

#include "engine/core/ClassState.h"
#include "src/dormant/databank/DbRows.h"

#include <charconv>

namespace zorvane::DataBank {

namespace {
const bool resetRegistered =
    engine::ClassState::Register("ChineseRevLitDb_Simp", &ChineseRevLitDb_Simp::ResetClassState);
}

void ChineseRevLitDb_Simp::ResetClassState() {
    isCreateMode = false;
}

ChineseRevLitDb_Simp::ChineseRevLitDb_Simp()
    : SqliteHelper(std::string(database_name), std::string(database_name), false),
      dbcmd(getDbCommand()) {
    if (isCreateMode) {
        dbcmd.SetText(std::string(CREATE_TABLE));
        dbcmd.ExecuteNonQuery();
    }
}

void ChineseRevLitDb_Simp::addData(const ChineseRevLitEntity_Simp& hanziEntry) {
    if (!isCreateMode) {
        return;
    }
    dbcmd.SetText(std::string(INSERT));
    dbcmd.Bind(hanziEntry.simp).Bind(hanziEntry.index).ExecuteNonQuery();
}

bool ChineseRevLitDb_Simp::ContainsKey(const std::string& simp) {
    dbcmd.SetText("SELECT simp FROM ChineseRevLit WHERE simp = ?");
    return dbcmd.Bind(simp).ExecuteScalar().has_value();
}

int ChineseRevLitDb_Simp::GetIndex(const std::string& simp) {
    dbcmd.SetText("SELECT hanzi_index FROM ChineseRevLit WHERE simp = ?");
    const std::string text = DbRows::LastOrEmpty(dbcmd.Bind(simp), 1)[0];
    // from_chars leaves the value untouched when the text is empty or does not start with a
    // number, so this 0 becomes the answer.
    int index = 0;
    std::from_chars(text.data(), text.data() + text.size(), index);
    return index;
}

}  // namespace zorvane::DataBank

/*
 * Ties a transaction to a scope, so an exception between construction and Commit undoes the work.
 * The connection must not already be in a transaction, because SQLite does not nest BEGIN.
 */
#include "src/dormant/databank/DbTransaction.h"

#include "src/dormant/databank/DbCommand.h"
#include "src/dormant/databank/DbConnection.h"

#include <exception>
#include <utility>

namespace zorvane::DataBank {

DbTransaction::DbTransaction(std::shared_ptr<DbConnection> connection)
    : connection(std::move(connection)) {
    DbCommand(this->connection, "BEGIN").ExecuteNonQuery();
}

DbTransaction::~DbTransaction() {
    if (!done && connection->IsOpen()) {
        // A destructor must not let an exception out, least of all while another is unwinding.
        try {
            DbCommand(connection, "ROLLBACK").ExecuteNonQuery();
        } catch (const std::exception&) {
            // nothing left to undo: the failed statement ended the transaction
        }
    }
}

void DbTransaction::Commit() {
    DbCommand(connection, "COMMIT").ExecuteNonQuery();
    // Set after COMMIT has succeeded; if it throws, the destructor still tries the rollback.
    done = true;
}

}  // namespace zorvane::DataBank

#pragma once

#include <memory>

namespace zorvane::DataBank {

class DbConnection;

// One transaction on a connection: begun at construction, rolled back unless committed.
class DbTransaction {
  public:
    explicit DbTransaction(std::shared_ptr<DbConnection> connection);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;
    void Commit();

  private:
    std::shared_ptr<DbConnection> connection;
    bool done = false;
};

}  // namespace zorvane::DataBank

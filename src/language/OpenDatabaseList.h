#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The database layer's open connections as the language-file handler sees them: a file about
// to be written over is released first, and everything is closed at quit. The layer lives
// above the language model, so the handler knows it only through this interface.
class OpenDatabaseList {
  public:
    virtual ~OpenDatabaseList() = default;
    // Closes and forgets the connection listed under this database file name, if any.
    virtual void Release(std::string_view databaseName) = 0;
    // Closes every listed connection, leaving the entries; returns their names.
    virtual std::vector<std::string> CloseAll() = 0;
};

}  // namespace zorvane

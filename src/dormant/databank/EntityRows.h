#pragma once

#include <string>
#include <vector>

namespace zorvane::DataBank {

// The check both word entities make of the rows they are built from.
class EntityRows {
  public:
    // Throws std::invalid_argument unless there are 1 to maxEntries rows of at least 5 columns.
    static void Check(const std::vector<std::vector<std::string>>& entries, size_t maxEntries);
};

}  // namespace zorvane::DataBank

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorvane::DataBank {

// Answers by key, kept for the owner's life: a key asked once is never queried again, also
// when its answer was nothing. Nothing invalidates it.
class RowCache {
  public:
    using Row = std::vector<std::string>;

    std::optional<Row> Get(const std::string& key,
                           const std::function<std::optional<Row>()>& query) {
        const auto cached = rows.find(key);
        if (cached != rows.end()) {
            return cached->second;
        }
        return rows.emplace(key, query()).first->second;
    }

  private:
    std::map<std::string, std::optional<Row>, std::less<>> rows;
};

}  // namespace zorvane::DataBank

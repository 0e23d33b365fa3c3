#pragma once

#include "src/dormant/databank/DbCommand.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane::DataBank {

// What the database classes read out of a command: every row as text, the first column, the
// first row, and the text helpers their queries share.
class DbRows {
  public:
    using Row = std::vector<std::string>;

    static std::vector<Row> All(DbCommand& command);
    static std::vector<std::string> FirstColumn(DbCommand& command);
    // The reader's first row, or nothing; the reader is closed.
    static std::optional<Row> First(DbReader reader);
    // "c0 LIKE ?1 ESCAPE '\' OR ... c5 LIKE ?1 ...": any of the six numbered columns matches.
    static std::string AnyLike(std::string_view column);
    // The columns of the last row that matched, or that many empty texts.
    static Row LastOrEmpty(DbCommand& command, size_t columns);
    static std::vector<std::string> SplitAtCommas(std::string_view joined);
    // Text for a LIKE pattern in which the caller's own % and _ match literally and each space
    // stands for any run (the statement says ESCAPE '\').
    static std::string LikeText(std::string_view text);
    static double MillisecondsSince(std::chrono::steady_clock::time_point start);
    static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
};

}  // namespace zorvane::DataBank

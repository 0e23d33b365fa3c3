#pragma once

#include "src/dormant/databank/DbReader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorvane::DataBank {

class DbConnection;

// A statement text with its bound values, run on one connection three ways: for no result, as a
// reader, or for one value. Values are always bound, never written into the text. Setting a new
// text drops the values of the old one, so one command serves many queries.
class DbCommand {
  public:
    using Value = std::variant<std::monostate, int64_t, std::string>;

    explicit DbCommand(std::shared_ptr<DbConnection> connection, std::string text = {});

    void SetText(std::string text);
    const std::string& Text() const { return text; }
    DbCommand& Bind(int64_t value);
    DbCommand& Bind(std::string value);
    DbCommand& Bind(const std::vector<std::string>& values);
    // Returns the number of rows changed.
    int ExecuteNonQuery();
    DbReader ExecuteReader();
    // The first column of the first row; nothing when there is no row or it is NULL.
    std::optional<std::string> ExecuteScalar();

    // "?,?,?" for n values, the list of an IN (...) that binds one value per element.
    static std::string Placeholders(size_t n);

  private:
    DbReader Prepare();

    std::shared_ptr<DbConnection> connection;
    std::string text;
    std::vector<Value> values;
};

}  // namespace zorvane::DataBank

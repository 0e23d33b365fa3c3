#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// A sheet of interface texts read from CSV: one row per key, one column per language, found by
// the exact text of any column.
class LocalizationTable {
  public:
    enum class Column { KEY, en, ja, es, fr, de, pt, ko, ru, zh_CN, zh_TW };
    static constexpr size_t COLUMN_COUNT = 11;

    // The first eleven cells of a sheet line, by position; cells a short line lacks are empty.
    struct Row {
        std::array<std::string, COLUMN_COUNT> cells;
        const std::string& Get(Column column) const { return cells[static_cast<size_t>(column)]; }
    };

    // Replaces every row with the sheet's lines after its header; false (rows left empty) when
    // the text is not CSV.
    bool Load(std::string_view csv);
    bool IsLoaded() const { return isLoaded; }
    const std::vector<Row>& GetRowList() const { return rowList; }
    size_t NumRows() const { return rowList.size(); }
    // Nothing for a position past the last row or below 0.
    std::optional<Row> GetAt(int i) const;
    std::optional<Row> Find(Column column, std::string_view find) const;
    std::vector<Row> FindAll(Column column, std::string_view find) const;
    // "KEY", "en", ... as the Part's column names; nothing for another name.
    static std::optional<Column> ColumnNamed(std::string_view name);

  private:
    std::vector<Row> rowList;
    bool isLoaded = false;
};

}  // namespace zorvane

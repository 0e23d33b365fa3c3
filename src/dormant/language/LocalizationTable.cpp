/*
 * Keeps interface texts from a CSV sheet as fixed-width rows and looks them up by exact,
 * case-sensitive match. Columns go by position alone: the header line is skipped without being
 * compared with the names here. Lookups scan the rows in sheet order and return copies, which stay
 * valid after another Load.
 */
#include "src/dormant/language/LocalizationTable.h"

#include "src/dormant/language/CsvSheet.h"

#include <algorithm>

namespace zorvane {

namespace {
// Must stay in the order of the Column enum, because ColumnNamed casts the position found here:
// "ja" is at 2, which is Column::ja.
constexpr std::array<std::string_view, LocalizationTable::COLUMN_COUNT> NAMES = {
    "KEY", "en", "ja", "es", "fr", "de", "pt", "ko", "ru", "zh_CN", "zh_TW"};
}

bool LocalizationTable::Load(std::string_view csv) {
    rowList.clear();
    // Set before parsing, so it records that Load has run; the return value tells whether the text
    // could be read.
    isLoaded = true;
    const std::optional<CsvSheet::Rows> sheet = CsvSheet::Parse(csv);
    if (!sheet) {
        return false;
    }
    for (size_t line = 1; line < sheet->size(); ++line) {
        const std::vector<std::string>& cells = (*sheet)[line];
        Row row;
        std::copy_n(cells.begin(), std::min(cells.size(), COLUMN_COUNT), row.cells.begin());
        rowList.push_back(std::move(row));
    }
    return true;
}

std::optional<LocalizationTable::Row> LocalizationTable::GetAt(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= rowList.size()) {
        return std::nullopt;
    }
    return rowList[static_cast<size_t>(i)];
}

// With duplicate texts the first row in the sheet wins; FindAll returns them all.
std::optional<LocalizationTable::Row> LocalizationTable::Find(Column column,
                                                              std::string_view find) const {
    const auto found = std::find_if(rowList.begin(), rowList.end(),
                                    [&](const Row& row) { return row.Get(column) == find; });
    return found == rowList.end() ? std::nullopt : std::optional<Row>(*found);
}

std::vector<LocalizationTable::Row> LocalizationTable::FindAll(Column column,
                                                               std::string_view find) const {
    std::vector<Row> found;
    std::copy_if(rowList.begin(), rowList.end(), std::back_inserter(found),
                 [&](const Row& row) { return row.Get(column) == find; });
    return found;
}

std::optional<LocalizationTable::Column> LocalizationTable::ColumnNamed(std::string_view name) {
    const auto found = std::find(NAMES.begin(), NAMES.end(), name);
    if (found == NAMES.end()) {
        return std::nullopt;
    }
    return static_cast<Column>(found - NAMES.begin());
}

}  // namespace zorvane

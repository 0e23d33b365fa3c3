/*
 * Turns CSV text into rows of cells through libcsv callbacks, all or nothing: an error at any
 * point discards the rows read so far.
 */
#include "src/dormant/language/CsvSheet.h"

#include <csv.h>

namespace zorvane {

std::optional<CsvSheet::Rows> CsvSheet::Parse(std::string_view text) {
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        return std::nullopt;
    }
    // Cells go into the last row, so one must be open before parsing, and each row end opens
    // another. "a,b\nc" gives {a,b}, {c} and an empty row; csv_fini is what ends {c}, which has no
    // line end.
    Rows rows(1);
    auto onField = [](void* field, size_t size, void* data) {
        static_cast<Rows*>(data)->back().emplace_back(static_cast<char*>(field), size);
    };
    auto onRow = [](int, void* data) { static_cast<Rows*>(data)->emplace_back(); };
    const bool parsed =
        csv_parse(&parser, text.data(), text.size(), onField, onRow, &rows) == text.size() &&
        csv_fini(&parser, onField, onRow, &rows) == 0;
    csv_free(&parser);
    if (!parsed) {
        return std::nullopt;
    }
    rows.pop_back();  // the row the last line end opened
    return rows;
}

}  // namespace zorvane
